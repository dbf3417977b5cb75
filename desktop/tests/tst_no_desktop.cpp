// The three programs started where no graphical desktop can be reached: none named, an X display
// that is not there, a Wayland socket that is not there. Each says so in one Portuguese sentence
// and exits with status 1, never by the toolkit's abort.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A display number with no X server's socket: the test must not find some other test's display.
QString absentXDisplay() {
    int number = 99;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
        ++number;
    }
    return QStringLiteral(":%1").arg(number);
}

}  // namespace

class NoDesktopTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtimeDirectory;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_runtimeDirectory.isValid()); }

    void refusesToStart_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("variables");

        const QString missingSocket = m_runtimeDirectory.filePath(QStringLiteral("wayland-9"));
        const QList<std::pair<const char*, QStringList>> cases = {
            {"no display", {}},
            {"absent X display", {"DISPLAY=" + absentXDisplay()}},
            {"absent Wayland socket", {"WAYLAND_DISPLAY=wayland-9"}},
            {"absent Wayland socket, Wayland session",
             {"WAYLAND_DISPLAY=wayland-9", "XDG_SESSION_TYPE=wayland"}},
            {"absent Wayland socket, Wayland platform",
             {"WAYLAND_DISPLAY=" + missingSocket, "QT_QPA_PLATFORM=wayland"}},
            {"absent X display, X platform",
             {"DISPLAY=" + absentXDisplay(), "QT_QPA_PLATFORM=xcb"}},
        };
        const QList<std::pair<const char*, const char*>> programs = {
            {QUIZMARA, "Quizmara"}, {BIVALO, "Bivalo"}, {TRIVALO, "Trivalo"}};
        for (const auto& [path, name] : programs) {
            for (const auto& [tag, variables] : cases) {
                QTest::addRow("%s, %s", name, tag) << path << name << variables;
            }
        }
    }

    void refusesToStart() {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QStringList, variables);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                     "XDG_SESSION_TYPE", "QT_QPA_PLATFORMTHEME"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        // As in any desktop session; without it the Wayland client library complains in English.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDirectory.path());
        for (const QString& variable : variables) {
            const qsizetype equals = variable.indexOf('=');
            environment.insert(variable.left(equals), variable.mid(equals + 1));
        }

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        QVERIFY2(process.waitForFinished(30'000), qPrintable(process.errorString()));

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 "O " + name +
                     " precisa de uma área de trabalho gráfica, e nenhuma pôde ser alcançada.\n");
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(NoDesktopTest)
#include "tst_no_desktop.moc"
