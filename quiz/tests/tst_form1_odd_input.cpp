// Huge and odd texts through the real window: a megabyte in a field, control characters, line
// breaks, each pasted as the student would paste them. Every press ends in the right box, the box
// can be closed, and the window goes on answering.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <chrono>
#include <cstdio>

#include "answer_field/answer_field.h"
#include "form1_fixture.h"
#include "modal_box_recorder.h"
#include "quiz/application_title.h"
#include "quiz/cursor_blink.h"
#include "quiz/form1.h"
#include "quiz_test_main.h"
#include "test_support/process_usage.h"

using namespace quiz;

namespace {

constexpr qsizetype Megabyte = 1 << 20;

constexpr std::size_t PasteMemoryBound = std::size_t{200} << 20;

// Under AddressSanitizer resident memory mostly shows its quarantine of freed blocks, so there it
// is only reported.
constexpr bool JudgesResidentMemory = JUDGES_RESIDENT_MEMORY;

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / static_cast<double>(std::size_t{1} << 20);
}

const QString Right = QStringLiteral("Parabéns");
const QString Overflow = QStringLiteral("Floating point overflow.");

// kind: "integer" or "decimal", what the field's problem reads.
QString notAValid(const QString& kind, const QString& text) {
    return "'" + text + "' is not a valid " + kind + " value.";
}

// The box shows a quoted megabyte by its two ends, 100 UTF-16 units each at most.
QString notAValidShortened(const QString& kind, const QString& head, const QString& tail) {
    return notAValid(kind, head + "…" + tail);
}

// Two, three and four bytes in UTF-8, the last a pair of UTF-16 surrogates, repeated to a megabyte.
QString megabyteOfMultibyteCharacters() {
    const QString characters = QStringLiteral("é€😀");
    return characters.repeated(Megabyte / characters.toUtf8().size());
}

// The ways a student edits a field, in the table of large edits.
enum class Edit {
    PasteKey,
    MenuPaste,
    MenuCut,
    MenuDelete,
    Drop,
    Type,
    Backspace,
    CutKey,
    DeleteWordBack
};

// The context menu's entries, as the student reads them.
QString menuCaption(Edit edit) {
    switch (edit) {
        case Edit::MenuPaste:
            return QStringLiteral("Co&lar");
        case Edit::MenuCut:
            return QStringLiteral("Recort&ar");
        default:
            return QStringLiteral("&Excluir");
    }
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class OddInputTest : public Form1Fixture {
    Q_OBJECT

    void paste(const QString& fieldName, const QString& text) {
        answer_field::AnswerField* target = field(fieldName);
        target->clear();
        target->setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(target, QKeySequence::Paste);
        // Qt's line edit keeps what is pasted, line breaks and control characters included.
        QCOMPARE(target->text(), text);
    }

    // The window goes on as before: a later right answer is judged right.
    void checkStillAnswers() {
        QCoreApplication::processEvents();
        field("Edit2")->clear();
        QTest::keyClicks(field("Edit2"), QStringLiteral("13"));
        ModalBoxRecorder recorder;
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text, Right);
    }

private Q_SLOTS:
    void pastedTexts_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("error");

        const QStringList problem8 = {"Edit13", "Edit14", "Edit15"};
        const QString digits(Megabyte, '1');
        const QString spaces(Megabyte, ' ');
        const QString multibyte = megabyteOfMultibyteCharacters();

        // a megabyte in one field
        QTest::newRow("megabyte of digits")
            << "Button2" << QStringList{"Edit2"} << QStringList{digits}
            << QStringList{notAValidShortened("integer", QString(99, '1'), QString(69, '1'))}
            << true;
        QTest::newRow("megabyte of leading zeros")
            << "Button2" << QStringList{"Edit2"} << QStringList{QString(Megabyte - 2, '0') + "13"}
            << QStringList{Right} << false;
        QTest::newRow("megabyte of spaces")
            << "Button2" << QStringList{"Edit2"} << QStringList{spaces}
            << QStringList{notAValidShortened("integer", QString(99, ' '), QString(69, ' '))}
            << true;
        QTest::newRow("megabyte of multibyte characters")
            << "Button2" << QStringList{"Edit2"} << QStringList{multibyte}
            << QStringList{notAValidShortened(
                   "integer", QStringLiteral("é€😀").repeated(24) + QStringLiteral("é€"),
                   QStringLiteral("é€😀").repeated(17))}
            << true;
        QTest::newRow("megabyte of digits, decimal")
            << "Button8" << problem8 << QStringList{digits, "3.5", "18.5"} << QStringList{Overflow}
            << true;
        QTest::newRow("megabyte of spaces, decimal")
            << "Button8" << problem8 << QStringList{"12", spaces, "18.5"}
            << QStringList{notAValidShortened("decimal", QString(99, ' '), QString(69, ' '))}
            << true;
        QTest::newRow("megabyte of multibyte characters, decimal")
            << "Button8" << problem8 << QStringList{"12", "3.5", multibyte}
            << QStringList{notAValidShortened(
                   "decimal", QStringLiteral("é€😀").repeated(24) + QStringLiteral("é€"),
                   QStringLiteral("é€😀").repeated(17))}
            << true;

        // control characters
        const QStringList controls = {QStringLiteral("\t13"),
                                      QStringLiteral("13\r"),
                                      QStringLiteral("\x1b"
                                                     "13\x7f"),
                                      QStringLiteral("13\u0085"),
                                      QStringLiteral("\uFEFF13\u200B"),
                                      QStringLiteral("13\u2028")};
        const QStringList controlTags = {"tab",
                                         "carriage return",
                                         "escape and delete",
                                         "next line",
                                         "byte order mark and zero-width space",
                                         "line separator"};
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QTest::newRow(qPrintable(controlTags[i]))
                << "Button2" << QStringList{"Edit2"} << QStringList{controls[i]}
                << QStringList{notAValid("integer", controls[i])} << true;
        }
        const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("3");
        QTest::newRow("NUL") << "Button2" << QStringList{"Edit2"} << QStringList{withNul}
                             << QStringList{notAValid("integer", withNul)} << true;

        // line breaks
        QTest::newRow("both answers pasted into the first field")
            << "Button1" << QStringList{"Edit1", "Edit10"} << QStringList{"72\n39", "39"}
            << QStringList{notAValid("integer", "72\n39")} << true;
        QTest::newRow("Windows line break")
            << "Button2" << QStringList{"Edit2"} << QStringList{"13\r\n"}
            << QStringList{notAValid("integer", "13\r\n")} << true;
        QTest::newRow("line break before the answer")
            << "Button2" << QStringList{"Edit2"} << QStringList{"\n13"}
            << QStringList{notAValid("integer", "\n13")} << true;
        QTest::newRow("line break after a decimal answer")
            << "Button8" << problem8 << QStringList{"12\n", "3.5", "18.5"}
            << QStringList{notAValid("decimal", "12\n")} << true;
    }

    void pastedTexts() {
        QFETCH(QString, button);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, messages);
        QFETCH(bool, error);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            paste(fields[i], texts[i]);
        }

        QList<SeenBox> boxes;
        {
            ModalBoxRecorder recorder;
            QTest::mouseClick(this->button(button), Qt::LeftButton);
            boxes = recorder.boxes;
        }

        QStringList shown;
        for (const SeenBox& box : boxes) {
            shown.append(box.text);
            QCOMPARE(box.title, ApplicationTitle(QApplication::applicationFilePath()));
            QCOMPARE(box.icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
            QCOMPARE(box.buttons, QStringList{"OK"});
            QVERIFY(box.closedByKey);
            // Its OK button is at its foot: a box taller than the screen cannot be closed by mouse.
            const QRect screen = m_form->screen()->geometry();
            const QRect frame = box.frameGeometry;
            QVERIFY2(frame.top() >= screen.top() && frame.bottom() <= screen.bottom(),
                     qPrintable(QStringLiteral("box %1 px tall").arg(frame.height())));
        }
        QCOMPARE(shown, messages);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QVERIFY(field(fields[i])->text() == texts[i]);
        }
        checkStillAnswers();
    }

    void largeEdits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("undoable");

        const QString megabyte(Megabyte, '1');
        QTest::newRow("paste key") << "" << false << Edit::PasteKey << megabyte << false;
        QTest::newRow("paste key over a selection")
            << "13" << true << Edit::PasteKey << megabyte << false;
        QTest::newRow("menu paste") << "" << false << Edit::MenuPaste << megabyte << false;
        QTest::newRow("menu cut") << megabyte << true << Edit::MenuCut << "" << false;
        QTest::newRow("menu delete") << megabyte << true << Edit::MenuDelete << "" << false;
        QTest::newRow("drop") << "" << false << Edit::Drop << megabyte << false;
        QTest::newRow("typing over a selected megabyte")
            << megabyte << true << Edit::Type << "7" << false;
        QTest::newRow("backspace over a selected megabyte")
            << megabyte << true << Edit::Backspace << "" << false;
        QTest::newRow("cut a selected megabyte") << megabyte << true << Edit::CutKey << "" << false;
        QTest::newRow("delete a megabyte word back")
            << megabyte << false << Edit::DeleteWordBack << "" << false;
        // Everyday edits keep their undo.
        QTest::newRow("typing") << "" << false << Edit::Type << "7" << true;
        QTest::newRow("backspace") << "13" << false << Edit::Backspace << "1" << true;
    }

    // Each edit does what Qt's line edit does, and one of more than a few thousand characters
    // leaves nothing for undo to bring back.
    void largeEdits() {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(Edit, edit);
        QFETCH(QString, after);
        QFETCH(bool, undoable);
        answer_field::AnswerField* target = field("Edit2");
        target->setText(before);
        target->setFocus(Qt::OtherFocusReason);
        if (selectAll) {
            target->selectAll();
        }
        const QString megabyte(Megabyte, '1');
        const bool cuts = edit == Edit::CutKey || edit == Edit::MenuCut;
        QGuiApplication::clipboard()->setText(cuts ? QString() : megabyte);

        switch (edit) {
            case Edit::PasteKey:
                QTest::keySequence(target, QKeySequence::Paste);
                break;
            case Edit::MenuPaste:
            case Edit::MenuCut:
            case Edit::MenuDelete: {
                const QPoint middle = target->rect().center();
                QContextMenuEvent request(QContextMenuEvent::Keyboard, middle,
                                          target->mapToGlobal(middle));
                QCoreApplication::sendEvent(target, &request);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->text().startsWith(menuCaption(edit))) {
                        action->trigger();
                    }
                }
                menu->close();
                if (edit == Edit::MenuCut) {
                    QVERIFY(QGuiApplication::clipboard()->text() == megabyte);
                }
                break;
            }
            case Edit::Drop: {
                QMimeData dragged;
                dragged.setText(megabyte);
                const QPoint middle = target->rect().center();
                // Qt delivers a drop only where the drag has entered.
                QDragEnterEvent enter(middle, Qt::CopyAction, &dragged, Qt::LeftButton,
                                      Qt::NoModifier);
                QCoreApplication::sendEvent(target, &enter);
                QDropEvent drop(middle, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &drop);
                break;
            }
            case Edit::Type:
                QTest::keyClick(target, Qt::Key_7);
                break;
            case Edit::Backspace:
                QTest::keyClick(target, Qt::Key_Backspace);
                break;
            case Edit::CutKey:
                QTest::keySequence(target, QKeySequence::Cut);
                QVERIFY(QGuiApplication::clipboard()->text() == megabyte);
                break;
            case Edit::DeleteWordBack:
                QTest::keySequence(target, QKeySequence::DeleteStartOfWord);
                break;
        }
        QVERIFY(target->text() == after);

        QTest::keySequence(target, QKeySequence::Undo);
        QCOMPARE(target->text() != after, undoable);
        QGuiApplication::clipboard()->clear();
    }

    // Ten megabytes pasted, shown and checked whole: laying the whole text out, as Qt's line edit
    // does, took the quiz to 760 MiB.
    void tenMegabytePaste() {
        resetPeakResidentBytes();
        paste("Edit2", QString(10 * Megabyte, '1'));
        m_form->repaint();
        {
            ModalBoxRecorder recorder;
            QTest::mouseClick(button("Button2"), Qt::LeftButton);
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().text,
                     notAValidShortened("integer", QString(99, '1'), QString(69, '1')));
        }
        const std::optional<std::size_t> peak = peakResidentBytes();
        if (!peak) {
            QSKIP("peak memory is read on Linux only");
        }
        std::printf("ten megabytes pasted and checked: peak %.1f MiB, resident %.1f MiB after\n",
                    mebibytes(*peak), mebibytes(residentBytes().value_or(0)));
        // Generous: the text itself is 20 MiB as UTF-16, shared by the clipboard and the field.
        QVERIFY2(!JudgesResidentMemory || *peak < PasteMemoryBound,
                 qPrintable(QStringLiteral("peak %1 MiB").arg(mebibytes(*peak))));
    }

    // While the cursor blinks over ten megabytes, a blink repaints the cursor alone.
    void blinkingOverTenMegabytes() {
        paste("Edit2", QString(10 * Megabyte, '1'));
        QVERIFY(field("Edit2")->hasFocus());
        QVERIFY(QApplication::cursorFlashTime() > 0);
        // Well inside the time the cursor blinks after the paste.
        constexpr int BlinkingMilliseconds = 3000;
        const double start = processorSeconds();
        QTest::qWait(BlinkingMilliseconds);  // the time the processor is measured over
        const double busy = (processorSeconds() - start) / (BlinkingMilliseconds / 1000.0);
        std::printf("blinking over ten megabytes: %.2f %% of a processor\n", busy * 100);
        QVERIFY(QApplication::cursorFlashTime() > 0);
        // Generous: laying the whole line out at each blink kept 60 % of a processor busy.
        QVERIFY2(busy < 0.10, qPrintable(QStringLiteral("%1 % busy").arg(busy * 100)));
    }

    // A megabyte in the focused field, then nobody at the keyboard: once the cursor rests, the
    // window uses next to no processor time; it blinks again as soon as the student types.
    void idleWithMegabyteInFocusedField() {
        paste("Edit2", QString(Megabyte, '1'));
        QVERIFY(field("Edit2")->hasFocus());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::cursorFlashTime(), 0,
                                  static_cast<int>(CursorBlinkStopsAfter.count()) + 5000);

        constexpr int IdleMilliseconds = 3000;
        const double start = processorSeconds();
        QTest::qWait(IdleMilliseconds);  // the time the processor is measured over
        const double busy = (processorSeconds() - start) / (IdleMilliseconds / 1000.0);
        std::printf("idle with a megabyte in the focused field: %.2f %% of a processor\n",
                    busy * 100);
        // Generous: a blinking cursor over a megabyte keeps about a whole processor busy.
        QVERIFY2(busy < 0.05, qPrintable(QStringLiteral("%1 % busy").arg(busy * 100)));

        QTest::keyClick(field("Edit2"), Qt::Key_End);
        QVERIFY(QApplication::cursorFlashTime() > 0);
    }
};

QUIZ_TEST_MAIN(OddInputTest)
#include "tst_form1_odd_input.moc"
