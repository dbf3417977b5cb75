// The "Programas" menu: how a companion program is found, and what choosing it in the real menu
// starts, with a stand-in companion placed on the search path.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <memory>

#include "answer_field/answer_field.h"
#include "quiz/companion_launch.h"
#include "quiz/form1.h"
#include "quiz_test_main.h"

using namespace quiz;

namespace {

#ifdef Q_OS_WIN
// Added to each file name the tests place or expect, so that the same rows serve both kinds of
// platform.
const QString ProgramSuffix = QStringLiteral(".exe");
#else
const QString ProgramSuffix;
#endif

// Makes what a row of the search table asks for at path: "" nothing, "program" an executable
// file, "plain" a file that may not be run, "directory" a directory.
void place(const QString& what, const QString& path) {
    // A QVERIFY that fails in a helper records the failure but returns from the helper only; the
    // calling test goes on.
    if (what == "directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (!what.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Permissions are set outright rather than left to the system's defaults, so "plain" and
        // "program" differ in exactly the owner's execute bit.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (what == "program") {
            permissions |= QFileDevice::ExeOwner;
        }
        QVERIFY(file.setPermissions(permissions));
    }
}

// A file that cannot be opened yet counts as no lines, which lets a test poll for a companion's
// record before the companion has made it. The empty part after the last line end is skipped, so
// the size is the number of records.
QStringList lines(const QString& path) {
    QFile file(path);
    // Text mode: the stand-in writes its lines in text mode too, ending them in \r\n on Windows.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class CompanionMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QTemporaryDir> m_searchPath;  // holds the stand-in companions
    std::unique_ptr<QTemporaryDir> m_record;      // where they record their starts

    QString record(const QString& name) const { return m_record->filePath(name); }

    // Opens "Programas" on the menu bar and clicks the item, as the student would with the mouse.
    void choose(const QString& itemName) {
        // Menu and item are looked up by object name, not caption.
        QMenuBar* bar = m_form->menuBar();
        auto* programs = m_form->findChild<QMenu*>("Programas1");
        auto* item = m_form->findChild<QAction*>(itemName);
        QVERIFY(programs != nullptr && item != nullptr);
        // A menu's place on the bar is the geometry of its action, in the bar's coordinates, which
        // are those the click needs.
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(programs->menuAction()).center());
        // The popup is a window of its own and must be on screen before a click can be aimed at
        // one of its items.
        QVERIFY(QTest::qWaitForWindowExposed(programs));
        QTest::mouseClick(programs, Qt::LeftButton, {}, programs->actionGeometry(item).center());
        // Waits until the menu has closed, so that a second call finds it shut and its click on
        // the bar opens it again.
        QTRY_VERIFY(!programs->isVisible());
    }

    void placeStandIn(const QString& fileName) {
        const QString target = m_searchPath->filePath(fileName + ProgramSuffix);
        QVERIFY(QFile::copy(QStringLiteral(STAND_IN_COMPANION), target));
        // The copy must be executable by its owner, or the search would pass over it.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    // Each field gets its own object name as text. The texts therefore differ, and
    // checkEveryFieldKeptItsText can tell what belongs where without a stored list.
    void typeIntoEveryField() {
        for (answer_field::AnswerField* field :
             m_form->findChildren<answer_field::AnswerField*>()) {
            QTest::keyClicks(field, field->objectName());
        }
    }

    void checkEveryFieldKeptItsText() {
        for (const answer_field::AnswerField* field :
             m_form->findChildren<answer_field::AnswerField*>()) {
            QCOMPARE(field->text(), field->objectName());
        }
    }

private Q_SLOTS:
    void companionFileNames() {
        QCOMPARE(companionFileName(Companion::Bivalo), QStringLiteral("bivalo") + ProgramSuffix);
        QCOMPARE(companionFileName(Companion::Trivalo), QStringLiteral("trivalo") + ProgramSuffix);
    }

    // The first three columns say what place() puts in each directory, the last where the search
    // should end.
    void search_data() {
        QTest::addColumn<QString>("besideQuiz");
        QTest::addColumn<QString>("onSearchPath");
        QTest::addColumn<QString>("inCurrentDirectory");
        QTest::addColumn<QString>("found");  // "quiz", "path" or "" for nothing

        QTest::newRow("beside the quiz") << "program"
                                         << ""
                                         << ""
                                         << "quiz";
        QTest::newRow("only on the search path") << ""
                                                 << "program"
                                                 << ""
                                                 << "path";
        QTest::newRow("in both, the quiz's directory wins") << "program"
                                                            << "program"
                                                            << ""
                                                            << "quiz";
        // The current directory is not searched, even though the test's search path has entries
        // that lead to it.
        QTest::newRow("only in the current directory") << ""
                                                       << ""
                                                       << "program"
                                                       << "";
        // A file that may not be run does not end the search; the next directory is still tried.
        QTest::newRow("not executable beside the quiz") << "plain"
                                                        << "program"
                                                        << ""
                                                        << "path";
        QTest::newRow("not executable anywhere") << "plain"
                                                 << "plain"
                                                 << ""
                                                 << "";
        // Directories usually carry execute permission as well, so that permission alone does not
        // make a program: the entry must also be a file.
        QTest::newRow("a directory of that name") << "directory"
                                                  << "program"
                                                  << ""
                                                  << "path";
        QTest::newRow("absent") << ""
                                << ""
                                << ""
                                << "";
    }

    // Calls resolveProgram with a directory and search path of its own, so neither the test
    // program's location nor the PATH set by init has a part in the result.
    void search() {
        QFETCH(QString, besideQuiz);
        QFETCH(QString, onSearchPath);
        QFETCH(QString, inCurrentDirectory);
        QFETCH(QString, found);
#ifdef Q_OS_WIN
        if (besideQuiz == "plain" || onSearchPath == "plain") {
            QSKIP("Windows has no executable bit: it runs any file ending in .exe");
        }
#endif

        // Holds the three directories and removes them when the function returns.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString quiz = root.filePath("quiz");
        const QString path = root.filePath("path");
        const QString current = root.filePath("current");
        for (const QString& directory : {quiz, path, current}) {
            QVERIFY(QDir().mkpath(directory));
        }
        const QString fileName = QStringLiteral("bivalo") + ProgramSuffix;
        place(besideQuiz, quiz + "/" + fileName);
        place(onSearchPath, path + "/" + fileName);
        place(inCurrentDirectory, current + "/" + fileName);

        // Relative entries, the empty one included, would mean the current directory.
        const QString searchPath =
            QStringList{"", ".", path, "current"}.join(QDir::listSeparator());
        // The current directory belongs to the whole process. It is changed just for the call and
        // restored before the comparison, since a failed QCOMPARE returns at once and would leave
        // later tests in a directory about to be deleted.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current));
        const QString resolved = resolveProgram(fileName, quiz, searchPath);
        QVERIFY(QDir::setCurrent(previous));

        // Paths are compared as text, so the result must be spelled as directory, slash and file
        // name.
        const QString expected = found == "quiz"   ? quiz + "/" + fileName
                                 : found == "path" ? path + "/" + fileName
                                                   : QString();
        QCOMPARE(resolved, expected);
    }

    // Runs before each test function, and again for each row of a table.
    void init() {
        m_searchPath = std::make_unique<QTemporaryDir>();
        m_record = std::make_unique<QTemporaryDir>();
        QVERIFY(m_searchPath->isValid() && m_record->isValid());
        // The old PATH is replaced, not extended, so a companion installed on the machine cannot
        // be found and started. Both variables are set before the form exists and pass on to the
        // programs it starts.
        qputenv("PATH", QFile::encodeName(m_searchPath->path()));
        qputenv("QUIZ_STAND_IN_RECORD", QFile::encodeName(m_record->path()));
        m_form = std::make_unique<TForm1>();
        m_form->show();
        // The keyboard tests need the window active, as keys and F10 go to it.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup() {
        QFile release(record("release"));
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.close();
        // Stand-ins still running end on the release; wait for them before their directory goes.
        QTRY_COMPARE(lines(record("ends")).size(), lines(record("starts")).size());
        m_form.reset();
        m_record.reset();
        m_searchPath.reset();
    }

    // Checks the menu's structure without opening it: one menu on the bar, two plain items, no
    // shortcuts.
    void menu() {
        QCOMPARE(m_form->menuBar()->objectName(), QStringLiteral("MainMenu1"));
        const QList<QAction*> bar = m_form->menuBar()->actions();
        QCOMPARE(bar.size(), 1);
        auto* programs = m_form->findChild<QMenu*>("Programas1");
        QVERIFY(programs != nullptr);
        QCOMPARE(bar.first(), programs->menuAction());
        QCOMPARE(programs->title(), QStringLiteral("Programas"));

        QStringList items;
        for (const QAction* item : programs->actions()) {
            // Name and caption are joined so that one comparison covers both, along with the
            // number and order of the items.
            items.append(item->objectName() + "=" + item->text());
            QVERIFY(!item->isSeparator());
            QVERIFY(!item->isCheckable());
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(items, (QStringList{"Bivalo1=Bivalo", "Trivalo1=Trivalo"}));
    }

    void choosingStartsTheCompanion_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("program");
        QTest::newRow("Bivalo") << "Bivalo1"
                                << "bivalo";
        QTest::newRow("Trivalo") << "Trivalo1"
                                 << "trivalo";
    }

    // Chooses the same item twice, with text already in the fields, to show that a start neither
    // blocks the quiz nor disturbs it.
    void choosingStartsTheCompanion() {
        QFETCH(QString, item);
        QFETCH(QString, program);
        placeStandIn(program);
        typeIntoEveryField();

        choose(item);
        // The stand-in waits for its release, so the quiz did not wait for it to end.
        QTRY_COMPARE(lines(record("starts")), QStringList{"started with 0 arguments"});
        QVERIFY(lines(record("ends")).isEmpty());

        // Two starts and still no end mean both copies run at once: a running companion does not
        // prevent another.
        choose(item);
        QTRY_COMPARE(lines(record("starts")).size(), 2);
        QVERIFY(lines(record("ends")).isEmpty());
        checkEveryFieldKeptItsText();
        // A start opens no message box.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The keyboard road: F10 opens "Programas" with its first item current, Down and Enter choose.
    void menuByKeyboard_data() {
        // Each list begins with F10, which the test sends to the window; the keys after it go to
        // the open menu.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("program");
        QTest::newRow("F10, Enter") << QList<int>{Qt::Key_F10, Qt::Key_Return} << "bivalo";
        QTest::newRow("F10, Down, Enter")
            << QList<int>{Qt::Key_F10, Qt::Key_Down, Qt::Key_Return} << "trivalo";
    }

    void menuByKeyboard() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, program);
        placeStandIn(program);
        auto* programs = m_form->findChild<QMenu*>("Programas1");
        // F10 is pressed before any menu is open, so it goes to the form's window. The loop that
        // follows begins at 1 to avoid sending it twice.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_F10);
        QVERIFY(QTest::qWaitForWindowExposed(programs));
        // Tells apart a menu opened from the bar, whose action is then the active one, from one
        // merely shown.
        QCOMPARE(m_form->menuBar()->activeAction(), programs->menuAction());
        for (qsizetype i = 1; i < keys.size(); ++i) {
            QTest::keyClick(programs, static_cast<Qt::Key>(keys[i]));
        }
        QTRY_COMPARE(lines(record("starts")), QStringList{"started with 0 arguments"});
        QVERIFY(!programs->isVisible());
    }

    // Only Bivalo's program is present. Choosing Trivalo first finds nothing to run, so the one
    // start waited for belongs to the second choice.
    void onlyTheChosenCompanionStarts() {
        placeStandIn("bivalo");
        choose("Trivalo1");
        choose("Bivalo1");
        QTRY_COMPARE(lines(record("starts")).size(), 1);
    }

    void missingCompanionChangesNothing() {
        typeIntoEveryField();
        // The list includes hidden windows, which matters for the count compared later.
        const QWidgetList before = QApplication::topLevelWidgets();

        choose("Bivalo1");
        choose("Trivalo1");

        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Menus are top-level widgets too, but choose() returns only once they are hidden, so the
        // form should be the one window still visible. The class name in the message identifies a
        // stray one.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible() || window == m_form.get(),
                     qPrintable(window->metaObject()->className()));
        }
        // A window created but never shown would slip past the loop; the count catches it.
        QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
        checkEveryFieldKeptItsText();
        // The menu stays usable: a companion placed now is started.
        placeStandIn("bivalo");
        // The earlier failed choice must not be remembered: the program is looked for again each
        // time the item is chosen.
        choose("Bivalo1");
        QTRY_COMPARE(lines(record("starts")).size(), 1);
    }
};

// Sets the application up as the quiz does, so the menu is tested in the quiz's own style.
QUIZ_TEST_MAIN(CompanionMenuTest)
#include "tst_companion_menu.moc"
