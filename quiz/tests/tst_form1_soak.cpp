// Long use of the real window in one process: every "Verifica" pressed thousands of times with
// random texts from a fixed seed, each press answered through the real boxes; then the
// "Programas" menu opened and closed and a missing companion chosen, again and again. Once warmed
// up, resident memory must stop growing; in the sanitizer build LeakSanitizer checks at exit
// that nothing leaked.
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "answer_field/answer_field.h"
#include "checking/problem_set.h"
#include "desktop/qt_text.h"
#include "modal_box_recorder.h"
#include "quiz/companion_launch.h"
#include "quiz/error_display.h"
#include "quiz/form1.h"
#include "quiz_test_main.h"
#include "test_support/process_usage.h"

using namespace quiz;

namespace {

// Every button is pressed once a round.
constexpr int PressRounds = 600;
constexpr int MenuRounds = 300;

// Under AddressSanitizer resident memory mostly shows its quarantine of freed blocks (256 MiB by
// default) filling up, so there it is only reported, and LeakSanitizer at exit is the check.
constexpr bool JudgesResidentMemory = JUDGES_RESIDENT_MEMORY;

// What resident memory may grow from the peak of the second quarter of the rounds to the peak of
// the last: room for the allocator's ups and downs, while a leak of a kilobyte a press, over the
// half of the presses between the two, stays well above it.
constexpr std::size_t AllowedGrowth = std::size_t{1} << 20;

// What ten pasted and deleted megabytes may leave behind: the allocator's room for the next.
constexpr std::size_t PasteGrowth = std::size_t{8} << 20;

constexpr std::uint32_t Seed = 20240607;

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / static_cast<double>(std::size_t{1} << 20);
}

// Resident memory after each round. The first quarter warms caches and the allocator up.
class MemoryTrace {
public:
    void sample(std::size_t bytes) { m_samples.push_back(bytes); }

    bool empty() const { return m_samples.empty(); }

    // Of quarter 0 to 3 of the samples.
    std::size_t peak(std::size_t quarter) const {
        const auto at = [this](std::size_t quarterEnd) {
            return m_samples.begin() +
                   static_cast<std::ptrdiff_t>(m_samples.size() * quarterEnd / 4);
        };
        return *std::max_element(at(quarter), at(quarter + 1));
    }

    std::size_t growth() const { return peak(3) > peak(1) ? peak(3) - peak(1) : 0; }

    QString report(const QString& what) const {
        return QStringLiteral(
                   "%1: resident %2 MiB after the first round, %3 MiB after warm-up, "
                   "%4 MiB at the end (peaks of the second and last quarter), "
                   "growth %5 KiB")
            .arg(what)
            .arg(mebibytes(m_samples.front()), 0, 'f', 2)
            .arg(mebibytes(peak(1)), 0, 'f', 2)
            .arg(mebibytes(peak(3)), 0, 'f', 2)
            .arg(growth() / 1024);
    }

private:
    std::vector<std::size_t> m_samples;
};

// Texts a student might type, and many no student would.
class AnswerTexts {
public:
    explicit AnswerTexts(std::uint32_t seed) : m_random(seed) {}

    QString next(const checking::AnswerSlot& slot) {
        switch (number(0, 4)) {
            case 0:
                return QString::number(static_cast<double>(slot.expected));
            case 1:
                return QString::number(number(-300, 6000));
            case 2:
                return QStringLiteral("%1.%2").arg(number(-30, 30)).arg(number(0, 99));
            case 3:
                return pick(EdgeTexts);
            default:
                return scribble();
        }
    }

private:
    inline static const QStringList EdgeTexts = {
        "",     " ",  "1e39", "2147483648", "-2147483647", "$FFFFFFFF",
        "$640", "-0", "12x",  "3,5",        "1e-5200",
    };
    inline static const QStringList Characters = {"0", "1", "5", "9", "+", "-", "$",
                                                  ".", "e", "E", " ", ",", "x", "A",
                                                  "f", "ç", "ã", "é", "€", "😀", "\t"};

    int number(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    const QString& pick(const QStringList& list) {
        return list[number(0, static_cast<int>(list.size()) - 1)];
    }

    QString scribble() {
        QString text;
        for (int length = number(0, 40); length > 0; --length) {
            text += pick(Characters);
        }
        return text;
    }

    std::mt19937 m_random;
};

// The boxes a press must show: the check's verdicts, or its error.
QStringList expectedBoxes(const checking::Problem& problem, const std::vector<std::string>& texts) {
    QStringList boxes;
    try {
        for (const std::string& message : checking::CheckProblem(problem.number, texts)) {
            boxes.append(QString::fromStdString(message));
        }
    } catch (const checking::AnswerError& error) {
        boxes.append(errorBoxText(error.message()));
    }
    return boxes;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QTemporaryDir> m_emptyPath;

    template <typename Widget>
    Widget* component(std::string_view name) const {
        return m_form->findChild<Widget*>(desktop::toQString(name));
    }

    void press(const checking::Problem& problem, AnswerTexts& answers) {
        std::vector<std::string> texts;
        for (const checking::AnswerSlot& slot : problem.slots) {
            auto* field = component<answer_field::AnswerField>(slot.field);
            field->setText(answers.next(slot));
            texts.push_back(field->text().toStdString());
        }
        ModalBoxRecorder recorder;
        QTest::mouseClick(component<QPushButton>(problem.button), Qt::LeftButton);
        QStringList shown;
        for (const SeenBox& box : recorder.boxes) {
            shown.append(box.text);
        }
        QCOMPARE(shown, expectedBoxes(problem, texts));
    }

    void openMenuBarMenu(QMenu* programs) {
        QMenuBar* bar = m_form->menuBar();
        const QPoint programsTitle = bar->actionGeometry(programs->menuAction()).center();
        QTest::mouseClick(bar, Qt::LeftButton, {}, programsTitle);
        QVERIFY(QTest::qWaitForWindowExposed(programs));
    }

    void openAndClose(QMenu* programs) {
        openMenuBarMenu(programs);
        QTest::keyClick(programs, Qt::Key_Escape);
        QTRY_VERIFY(!programs->isVisible());
    }

    void choose(QMenu* programs, QAction* item) {
        openMenuBarMenu(programs);
        QTest::mouseClick(programs, Qt::LeftButton, {}, programs->actionGeometry(item).center());
        QTRY_VERIFY(!programs->isVisible());
    }

    // Runs round() the given number of times, with resident memory sampled after each.
    void soak(int rounds, const QString& what, const std::function<void()>& round) {
        MemoryTrace trace;
        for (int i = 0; i < rounds && !QTest::currentTestFailed(); ++i) {
            round();
            if (const std::optional<std::size_t> resident = residentBytes()) {
                trace.sample(*resident);
            }
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        if (trace.empty()) {
            QSKIP("resident memory is read on Linux only");
        }
        // Not through Qt's messages: the offscreen platform's warning on every box uses up their
        // limit.
        std::printf("%s\n", qPrintable(trace.report(what)));
        if (JudgesResidentMemory) {
            QVERIFY2(trace.growth() <= AllowedGrowth,
                     qPrintable(QStringLiteral("grew by %1 KiB").arg(trace.growth() / 1024)));
        }
    }

private Q_SLOTS:
    void initTestCase() {
        // A companion is looked for beside the quiz and on PATH, which leads only here.
        m_emptyPath = std::make_unique<QTemporaryDir>();
        QVERIFY(m_emptyPath->isValid());
        qputenv("PATH", QFile::encodeName(m_emptyPath->path()));
        for (const Companion companion : {Companion::Bivalo, Companion::Trivalo}) {
            const QString found =
                resolveProgram(companionFileName(companion), QCoreApplication::applicationDirPath(),
                               qEnvironmentVariable("PATH"));
            QVERIFY2(found.isEmpty(), qPrintable(found));
        }
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanupTestCase() { m_form.reset(); }

    void verificaPresses() {
        AnswerTexts answers(Seed);
        const QString presses =
            QStringLiteral("%1 presses").arg(PressRounds * checking::ProblemSet.size());
        soak(PressRounds, presses, [&] {
            for (const checking::Problem& problem : checking::ProblemSet) {
                press(problem, answers);
            }
        });
    }

    // A megabyte pasted into a field and deleted again, as a student would, ten times over: the
    // memory comes back each time, and undo cannot bring the megabyte back.
    void megabytePastes() {
        auto* field = component<answer_field::AnswerField>("Edit2");
        field->setText(QString());
        field->setFocus(Qt::OtherFocusReason);
        const auto pasteAndDelete = [field] {
            QGuiApplication::clipboard()->setText(QString(std::size_t{1} << 20, '1'));
            QTest::keySequence(field, QKeySequence::Paste);
            QCOMPARE(field->text().size(), qsizetype{1} << 20);
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(field, QKeySequence::SelectAll);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keySequence(field, QKeySequence::Undo);
            QCOMPARE(field->text(), QString());
        };
        pasteAndDelete();
        const std::optional<std::size_t> before = residentBytes();
        if (!before) {
            QSKIP("resident memory is read on Linux only");
        }
        constexpr int Pastes = 10;
        for (int i = 0; i < Pastes && !QTest::currentTestFailed(); ++i) {
            pasteAndDelete();
        }
        const std::size_t after = residentBytes().value_or(0);
        const std::size_t growth = after > *before ? after - *before : 0;
        std::printf("%d megabyte pastes deleted: resident %.2f MiB before, %.2f MiB after\n",
                    Pastes, mebibytes(*before), mebibytes(after));
        if (JudgesResidentMemory) {
            // Generous: each paste kept 31 MiB when the undo history held it.
            QVERIFY2(growth <= PasteGrowth,
                     qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024)));
        }
    }

    void programsMenu() {
        auto* programs = component<QMenu>("Programas1");
        auto* bivalo = component<QAction>("Bivalo1");
        auto* trivalo = component<QAction>("Trivalo1");
        QVERIFY(programs != nullptr && bivalo != nullptr && trivalo != nullptr);
        soak(MenuRounds, QStringLiteral("%1 menu rounds").arg(MenuRounds), [&] {
            openAndClose(programs);
            choose(programs, bivalo);
            choose(programs, trivalo);
        });
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QUIZ_TEST_MAIN(SoakTest)
#include "tst_form1_soak.moc"
