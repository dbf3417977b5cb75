// The texts the application derives: the title of its boxes and the error box's text.
#include <QTest>
#include <string>

#include "quiz/application_title.h"
#include "quiz/error_display.h"

using namespace quiz;

class ApplicationTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applicationTitle_data() {
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");

        const QString windowsSeparators = QStringLiteral("/\\");
        const QString linuxSeparators = QStringLiteral("/");

        // The design desktop's own spelling.
        QTest::newRow("Windows, capitals") << windowsSeparators << R"(C:\QUIZ\QUIZMARA.EXE)"
                                           << "Quizmara";
        QTest::newRow("Windows, mixed case") << windowsSeparators << R"(D:\Programas\QuizMara.exe)"
                                             << "Quizmara";
        QTest::newRow("Windows, both separators") << windowsSeparators << R"(C:/Jogos\QUIZMARA.EXE)"
                                                  << "Quizmara";
        // Linux paths: a backslash belongs to the file name.
        QTest::newRow("Linux") << linuxSeparators << "/usr/games/Quizmara"
                               << "Quizmara";
        QTest::newRow("Linux, backslash in the name") << linuxSeparators << R"(/opt/Quiz\Mara)"
                                                      << R"(Quiz\mara)";
        QTest::newRow("Linux, backslash in a directory")
            << linuxSeparators << R"(/mnt/c/Jogos\QUIZMARA.EXE)"
            << R"(Jogos\quizmara)";
        QTest::newRow("first letter keeps its case") << linuxSeparators << "/opt/quizmara"
                                                     << "quizmara";
        QTest::newRow("cut at the first full stop") << linuxSeparators << "/opt/Quiz.Mara.bin"
                                                    << "Quiz";
        QTest::newRow("full stop in a directory only") << linuxSeparators << "/home/ana/v1.2/QUIZ"
                                                       << "Quiz";
        QTest::newRow("no directory") << linuxSeparators << "QUIZMARA"
                                      << "Quizmara";
        QTest::newRow("accented capitals") << linuxSeparators << "/opt/ÁLGEBRA"
                                           << "Álgebra";
        // Degenerate names.
        QTest::newRow("starts with a full stop") << linuxSeparators << "/opt/.quizmara"
                                                 << "";
        QTest::newRow("ends with a separator") << linuxSeparators << "/opt/"
                                               << "";
        QTest::newRow("Windows, ends with a separator") << windowsSeparators << R"(C:\QUIZ\)"
                                                        << "";
        QTest::newRow("empty") << linuxSeparators << ""
                               << "";
    }

    void applicationTitle() {
        QFETCH(QString, separators);
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path, separators.toStdU16String()), title);
    }

    void applicationTitleOnThisDesktop() {
#ifdef Q_OS_WIN
        QCOMPARE(ApplicationTitle(R"(C:\QUIZ\QUIZMARA.EXE)"), QStringLiteral("Quizmara"));
#else
        QCOMPARE(ApplicationTitle(R"(/opt/Quiz\Mara)"), QStringLiteral(R"(Quiz\mara)"));
#endif
    }

    void errorBoxText_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("text");

        QTest::newRow("the conversion error")
            << QByteArray("'' is not a valid integer value") << "'' is not a valid integer value.";
        QTest::newRow("the overflow")
            << QByteArray("Floating point overflow") << "Floating point overflow.";
        QTest::newRow("a digit sorts after the full stop") << QByteArray("x 1") << "x 1.";
        QTest::newRow("a slash sorts after the full stop") << QByteArray("a/") << "a/.";
        QTest::newRow("a non-ASCII letter's last byte sorts after it")
            << QByteArray("número") << "número.";
        QTest::newRow("already a full stop") << QByteArray("done.") << "done.";
        QTest::newRow("a space sorts before it") << QByteArray("'1 ") << "'1 ";
        QTest::newRow("a comma sorts before it") << QByteArray("a,") << "a,";
        QTest::newRow("a hyphen sorts before it") << QByteArray("a-") << "a-";
        QTest::newRow("empty") << QByteArray() << "";
        // Long messages keep 100 UTF-16 units at each end.
        QTest::newRow("200 units shown whole") << QByteArray(199, 'a') << QString(199, 'a') + ".";
        QTest::newRow("201 units shortened")
            << QByteArray(200, 'a') << QString(100, 'a') + "…" + QString(99, 'a') + ".";
        QTest::newRow("shortened between surrogate pairs")
            << QByteArray("x") + QByteArray("😀").repeated(120)
            << "x" + QStringLiteral("😀").repeated(49) + "…" + QStringLiteral("😀").repeated(49) +
                   ".";
    }

    void errorBoxText() {
        QFETCH(QByteArray, message);
        QFETCH(QString, text);
        QCOMPARE(quiz::errorBoxText(std::string(message.constData(), std::size_t(message.size()))),
                 text);
    }
};

QTEST_APPLESS_MAIN(ApplicationTextsTest)
#include "tst_application_texts.moc"
