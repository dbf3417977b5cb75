// The road of a press: texts typed into a problem's fields, its button pressed, the verdict boxes
// or the error box shown in order, and the window left as it was.
#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "checking/answer_conversion.h"
#include "form1_fixture.h"
#include "modal_box_recorder.h"
#include "quiz/application_title.h"
#include "quiz/form1.h"
#include "quiz/verdict_box.h"
#include "quiz_test_main.h"

using namespace quiz;

// Drives Form1 as a user would: answers are typed into fields, a button is clicked, and the modal
// boxes that follow are read back from a ModalBoxRecorder. The data-driven tests name their button
// and fields, so one body covers each problem's rows. A recorder has to exist before the action
// that opens a box, because its list is read as soon as that action returns. The remaining tests
// call ShowVerdictMessage, AwaitActiveAgain or a click handler directly, to pin down the box's
// look, the wait between boxes and where conversion errors go.
class Form1ChecksTest : public Form1Fixture {
    Q_OBJECT

    // Types each text into its field with real key presses; fields and texts in reading order.
    void type(const QStringList& fields, const QStringList& texts) {
        // Needs at least one text per field, since both lists are read with the same index.
        for (qsizetype i = 0; i < fields.size(); ++i) {
            // Clearing first makes the typed keys the whole content, whatever the field held
            // before.
            field(fields[i])->clear();
            QTest::keyClicks(field(fields[i]), texts[i]);
            // Catches a field that filters or alters keys, which would otherwise look like a wrong
            // verdict. On a mismatch QCOMPARE returns from this helper only; the calling test goes
            // on, already marked as failed.
            QCOMPARE(field(fields[i])->text(), texts[i]);
        }
    }

    // Reads the fields in the order given, so the result can be compared directly with the list of
    // answers passed to type.
    QStringList texts(const QStringList& fields) const {
        QStringList result;
        for (const QString& name : fields) {
            result.append(field(name)->text());
        }
        return result;
    }

    // The expected title is computed from the running executable's path, not written out, so it
    // follows the test binary's own name.
    static QString title() { return ApplicationTitle(QApplication::applicationFilePath()); }

private Q_SLOTS:
    // Each row gives a button, its fields, the answers for them and the exact list of boxes
    // expected. One message means a single box, two mean one box after another in that order.
    void verdicts_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("messages");

        const QString right = QStringLiteral("Parabéns");
        const QString incorrect =
            QStringLiteral("A resposta está incorreta. Verifique o seu sistema");

        QTest::newRow("1 right") << "Button1" << QStringList{"Edit1", "Edit10"}
                                 << QStringList{"72", "39"} << QStringList{right};
        // Problem 1 takes its two numbers either way round; "6 swapped" below shows the opposite,
        // where exchanged values bring one message for each field.
        QTest::newRow("1 in either order") << "Button1" << QStringList{"Edit1", "Edit10"}
                                           << QStringList{"39", "72"} << QStringList{right};
        QTest::newRow("1 wrong") << "Button1" << QStringList{"Edit1", "Edit10"}
                                 << QStringList{"72", "72"}
                                 << QStringList{
                                        "A resposta não está correta. Verifique o seu sistema"};
        QTest::newRow("2 right") << "Button5" << QStringList{"Edit5", "Edit9"}
                                 << QStringList{"14", "26"} << QStringList{right};
        // A leading space and a plus sign are accepted in a whole number, while a trailing space
        // is an error, as the row "4 trailing space" in errors_data shows.
        QTest::newRow("3 right") << "Button2" << QStringList{"Edit2"} << QStringList{" +13"}
                                 << QStringList{right};
        QTest::newRow("3 wrong") << "Button2" << QStringList{"Edit2"} << QStringList{"12"}
                                 << QStringList{incorrect};
        QTest::newRow("4 right") << "Button3" << QStringList{"Edit3", "Edit16"}
                                 << QStringList{"15", "12"} << QStringList{right};
        // These messages end in a space, which belongs to the expected text because the comparison
        // is exact.
        QTest::newRow("4 both wrong, two boxes in field order")
            << "Button3" << QStringList{"Edit3", "Edit16"} << QStringList{"14", "11"}
            << QStringList{"O número de automóveis está incorreto ",
                           "O número de motos está incorreto "};
        QTest::newRow("4 second wrong")
            << "Button3" << QStringList{"Edit3", "Edit16"} << QStringList{"15", "11"}
            << QStringList{"O número de motos está incorreto "};
        QTest::newRow("5 first wrong")
            << "Button4" << QStringList{"Edit4", "Edit8"} << QStringList{"64", "21"}
            << QStringList{"O valor do livro está incorreto"};
        QTest::newRow("6 swapped")
            << "Button6" << QStringList{"Edit6", "Edit11"} << QStringList{"116", "44"}
            << QStringList{"A quantidade de notas de R$ 10,00 está incorreta",
                           "A quantidade de notas de R$ 50,00 está incorreta"};
        // The dollar sign marks hexadecimal: $640 is 6 * 256 + 4 * 16 = 1600.
        QTest::newRow("7 hexadecimal") << "Button7" << QStringList{"Edit7", "Edit12"}
                                       << QStringList{"$640", "5000"} << QStringList{right};
        QTest::newRow("8 right") << "Button8" << QStringList{"Edit13", "Edit14", "Edit15"}
                                 << QStringList{"12", "3.5", "18.5"} << QStringList{right};
        // The last two values of the right answer exchanged: problem 8 depends on order, yet gives
        // one message for all three fields, not one for each.
        QTest::newRow("8 wrong") << "Button8" << QStringList{"Edit13", "Edit14", "Edit15"}
                                 << QStringList{"12", "18.5", "3.5"} << QStringList{incorrect};
    }

    void verdicts() {
        QFETCH(QString, button);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, messages);
        type(fields, answers);

        ModalBoxRecorder recorder;
        // The local string named button hides the fixture's function of that name, hence the
        // explicit this.
        QTest::mouseClick(this->button(button), Qt::LeftButton);

        QStringList shown;
        for (const SeenBox& box : recorder.boxes) {
            shown.append(box.text);
            QCOMPARE(box.title, title());
        }
        // Comparing whole lists checks the number of boxes, their order and their wording
        // together.
        QCOMPARE(shown, messages);
        // Checking must not rewrite what was typed: "$640" stays as it is and does not become
        // 1600.
        QCOMPARE(texts(fields), answers);
    }

    // Calls the box function without any check of an answer, so a failure here concerns the box
    // and not the arithmetic.
    void verdictBox() {
        ModalBoxRecorder recorder;
        ShowVerdictMessage(m_form.get(), QStringLiteral("Parabéns"));

        // Comes before first(), which must not be called on an empty list.
        QCOMPARE(recorder.boxes.size(), 1);
        const SeenBox& box = recorder.boxes.first();
        QCOMPARE(box.title, title());
        // Without this, an empty title would still pass the comparison above if the expected one
        // were empty too.
        QVERIFY(!box.title.isEmpty());
        QCOMPARE(box.text, QStringLiteral("Parabéns"));
        QVERIFY(!box.showsPicture);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QVERIFY(box.fixedSize);
        // An alert, as the error box is, so that screen readers say its one word.
        QCOMPARE(box.accessibleRole, QAccessible::AlertMessage);
        QCOMPARE(box.accessibleName, title());
        QCOMPARE(box.accessibleValue, QStringLiteral("Parabéns"));
        // One pixel of difference is allowed because QRect::center rounds to whole pixels. On a
        // screen spanning 0 to 1919 the centre is 959, while a box 101 wide placed at 910 spans
        // 910 to 1010 and has its centre at 960.
        const QPoint offCentre = box.frameGeometry.center() - m_form->screen()->geometry().center();
        QVERIFY2(
            qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
            qPrintable(
                QStringLiteral("%1, %2 off the centre").arg(offCentre.x()).arg(offCentre.y())));
    }

    // With a screen reader listening, the next box of a check waits until the window the last one
    // left is active again, and no longer; without one it waits for nothing.
    void nextBoxAwaitsTheWindowActiveAgain() {
        QWidget other;
        other.show();
        other.activateWindow();
        // Activation arrives asynchronously, so this polls until the other window really has it.
        QTRY_VERIFY(other.isActiveWindow());
        // Nothing here activates the form, so the call has to end by itself, and the other window
        // must still be active afterwards.
        AwaitActiveAgain(*m_form);
        QVERIFY(other.isActiveWindow());

        if (!QAccessible::isActive()) {
            QSKIP("no screen reader listens; the run under the screen-reader desktop has one");
        }
        bool activated = false;
        // The timer can fire only if the call below keeps processing events while it waits; a wait
        // that blocked the event loop would never see the form activated.
        QTimer::singleShot(50, m_form.get(), [this, &activated] {
            activated = true;
            m_form->activateWindow();
        });
        AwaitActiveAgain(*m_form);
        // Only the timer sets this flag, so it proves the call did not return before the form was
        // activated.
        QVERIFY(activated);
        QVERIFY(m_form->isActiveWindow());
    }

    // The message is 25 characters repeated 40 times, 1000 in all, to be far wider than half a
    // screen.
    void verdictBoxWrapsAtHalfTheScreen() {
        const QString longMessage = QStringLiteral("Verifique o seu sistema. ").repeated(40);
        ModalBoxRecorder recorder;
        ShowVerdictMessage(m_form.get(), longMessage);

        QCOMPARE(recorder.boxes.size(), 1);
        const SeenBox& box = recorder.boxes.first();
        const int halfScreen = m_form->screen()->geometry().width() / 2;
        // A line breaks before the word that would cross half the screen, so it falls short of it
        // by less than the widest word with its space.
        const int widestWord = QFontMetrics(QApplication::font("QLabel"))
                                   .horizontalAdvance(QStringLiteral("Verifique "));
        // The two width checks bracket the text. With a 1920 pixel screen and a widest word of 70,
        // it must be wider than 890 and at most 960.
        QVERIFY(box.textGeometry.width() <= halfScreen);
        QVERIFY(box.textGeometry.width() > halfScreen - widestWord);
        // Rules out text that was cut off at the limit instead of continuing on further lines.
        QVERIFY(box.textGeometry.height() > 3 * m_form->fontMetrics().height());
    }

    // The counterpart of the wrapping test: a real message of ordinary length must not be broken.
    // Any height below two line spacings of the label font can hold only one line.
    void verdictBoxShortTextStaysOnOneLine() {
        const QString message = QStringLiteral("A quantidade de notas de R$ 10,00 está incorreta");
        ModalBoxRecorder recorder;
        ShowVerdictMessage(m_form.get(), message);

        QCOMPARE(recorder.boxes.size(), 1);
        const QFontMetrics metrics(QApplication::font("QLabel"));
        QVERIFY(recorder.boxes.first().textGeometry.height() < 2 * metrics.lineSpacing());
    }

    // Both answers go to problem 3: "12" converts but is wrong, giving a verdict box, and "x" does
    // not convert, giving the error box.
    void boxesCloseWithEnterAndEscape_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("key");
        QTest::newRow("verdict, Enter") << "12" << int(Qt::Key_Return);
        QTest::newRow("verdict, keypad Enter") << "12" << int(Qt::Key_Enter);
        QTest::newRow("verdict, Escape") << "12" << int(Qt::Key_Escape);
        QTest::newRow("error, Enter") << "x" << int(Qt::Key_Return);
        QTest::newRow("error, Escape") << "x" << int(Qt::Key_Escape);
    }

    void boxesCloseWithEnterAndEscape() {
        QFETCH(QString, answer);
        QFETCH(int, key);
        type({"Edit2"}, {answer});
        ModalBoxRecorder recorder(static_cast<Qt::Key>(key));
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QCOMPARE(recorder.boxes.size(), 1);
        // The count above shows that a box appeared; this shows that the key was what closed it.
        QVERIFY(recorder.boxes.first().closedByKey);
    }

    void errors_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");

        // An empty field is an error, not zero, and the message quotes the empty text.
        QTest::newRow("3 empty") << "Button2" << QStringList{"Edit2"} << QStringList{""}
                                 << "'' is not a valid integer value.";
        QTest::newRow("1 second field")
            << "Button1" << QStringList{"Edit1", "Edit10"} << QStringList{"72", "3x"}
            << "'3x' is not a valid integer value.";
        QTest::newRow("4 trailing space")
            << "Button3" << QStringList{"Edit3", "Edit16"} << QStringList{"15 ", "12"}
            << "'15 ' is not a valid integer value.";
        QTest::newRow("6 not Latin") << "Button6" << QStringList{"Edit6", "Edit11"}
                                     << QStringList{"quarenta e quatro", "116"}
                                     << "'quarenta e quatro' is not a valid integer value.";
        // Each field's own error, in reading order: the first field's wins.
        QTest::newRow("1 both fields malformed")
            << "Button1" << QStringList{"Edit1", "Edit10"} << QStringList{"setenta", "39x"}
            << "'setenta' is not a valid integer value.";
        // The second field's lone "$" is malformed too, but only the first field's text is
        // reported.
        QTest::newRow("2 both fields malformed")
            << "Button5" << QStringList{"Edit5", "Edit9"} << QStringList{"26 ", "$"}
            << "'26 ' is not a valid integer value.";
        // Decimals take a point, so a comma is malformed even though the quiz's own messages write
        // R$ 10,00.
        QTest::newRow("8 decimal comma")
            << "Button8" << QStringList{"Edit13", "Edit14", "Edit15"}
            << QStringList{"12,9", "3.5", "18.5"} << "'12,9' is not a valid decimal value.";
        QTest::newRow("8 empty field")
            << "Button8" << QStringList{"Edit13", "Edit14", "Edit15"}
            << QStringList{"12", "", "18.5"} << "'' is not a valid decimal value.";
        // 1e39 is well formed but lies beyond the single-precision maximum of about 3.4e38, so it
        // gets a different message. The third field's "abc" is not reported, because the second
        // field fails first.
        QTest::newRow("8 overflow")
            << "Button8" << QStringList{"Edit13", "Edit14", "Edit15"}
            << QStringList{"12", "1e39", "abc"} << "Floating point overflow.";
        QTest::newRow("markup shown as typed")
            << "Button5" << QStringList{"Edit5", "Edit9"} << QStringList{"<b>26</b>", "14"}
            << "'<b>26</b>' is not a valid integer value.";
    }

    void errors() {
        QFETCH(QString, button);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        type(fields, answers);

        // The pointer is kept so that the button's state can be examined once the box has closed.
        QPushButton* pressed = this->button(button);
        ModalBoxRecorder recorder;
        QTest::mouseClick(pressed, Qt::LeftButton);

        // Exactly one box, even in rows where two fields are malformed: the first error ends the
        // check.
        QCOMPARE(recorder.boxes.size(), 1);
        const SeenBox& box = recorder.boxes.first();
        QCOMPARE(box.text, message);
        // Comparing the text alone would not be enough for the markup row: the stored string would
        // match even if the label drew "<b>26</b>" as bold text without its tags.
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, title());
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.accessibleRole, QAccessible::AlertMessage);
        QCOMPARE(box.accessibleValue, message);
        QCOMPARE(texts(fields), answers);

        // The window goes on as before the error, the focus still on the button pressed.
        QVERIFY(!pressed->isDown());
        // Asks the window, not the application, for its focus widget, so the answer holds even if
        // the window has not become active again.
        QCOMPARE(m_form->focusWidget(), pressed);
    }

    void windowGoesOnAfterAnError() {
        type({"Edit1", "Edit10"}, {"", "39"});
        {
            // The inner scope ends this recorder before the second press, which gets a new one
            // with an empty list.
            ModalBoxRecorder recorder;
            QTest::mouseClick(button("Button1"), Qt::LeftButton);
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
        }
        // No window manager hands the activation back to the window here, as a desktop's would.
        m_form->activateWindow();
        // QApplication::focusWidget, used below, gives the field only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        // Two steps back from Button1, through Edit10 to Edit1, which also shows that the tab
        // order survived the error.
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), field("Edit1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("72"));
        ModalBoxRecorder recorder;
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text, QStringLiteral("Parabéns"));
    }

    // Calls the handler directly, with no click around it. The exception must leave it and no box
    // may appear, so the error box seen in the other tests is shown by a caller further up and not
    // by the handler.
    void handlersLetErrorsPass() {
        type({"Edit2"}, {"treze"});
        ModalBoxRecorder recorder;
        QVERIFY_THROWS_EXCEPTION(checking::EConvertError, m_form->Button2Click());
        QVERIFY(recorder.boxes.isEmpty());
    }

    void focusedButtonPressedByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void focusedButtonPressedByKeys() {
        QFETCH(int, key);
        type({"Edit2"}, {"13"});
        button("Button2")->setFocus(Qt::TabFocusReason);
        ModalBoxRecorder recorder;
        // The key goes to the window and not to the button, so it presses Button2 only if the
        // focus really leads there.
        QTest::keyClick(m_form->windowHandle(), static_cast<Qt::Key>(key));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text, QStringLiteral("Parabéns"));
    }

    // The field holds the right answer, so an accidental press would show a box at once; an empty
    // list therefore means that Enter pressed nothing.
    void enterInAFieldPressesNoButton() {
        type({"Edit2"}, {"13"});
        field("Edit2")->setFocus(Qt::TabFocusReason);
        ModalBoxRecorder recorder;
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Return);
        QVERIFY(recorder.boxes.isEmpty());
    }
};

QUIZ_TEST_MAIN(Form1ChecksTest)
#include "tst_form1_checks.moc"
