// The design of Form1 as built: components, captions, places, fonts, keyboard order and what a
// screen reader is told. Run at several QT_SCALE_FACTOR values: nothing may overlap or clip at any.
#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "answer_field/answer_field.h"
#include "checking/problem_set.h"
#include "desktop/qt_text.h"
#include "form1_fixture.h"
#include "quiz/form1.h"
#include "quiz/form1_design.h"
#include "quiz_test_main.h"

using namespace quiz;

namespace {

// Design names and Qt object names are the same strings, so this conversion is what ties a table
// entry to the object on the form; the failure messages use it too.
QString name(const Component& component) {
    return desktop::toQString(component.name);
}

// Menu bar, menus and menu items are left out. The tests on fonts, overlap and clipping skip them
// by this check, and so dereference widget() only for labels, edits and buttons.
bool isPlaced(const Component& component) {
    return component.kind == Kind::Label || component.kind == Kind::Edit ||
           component.kind == Kind::Button;
}

}  // namespace

// Most tests walk the Form1Design table and look up the matching object by name on the form the
// fixture supplies. Several dereference or static_cast that lookup unchecked;
// everyComponentOnceWithItsKind is the test that reports a missing, doubled or mistyped component
// by name, so read its result first when others fail or crash.
class Form1DesignTest : public Form1Fixture {
    Q_OBJECT

    // As the platform announces a screen reader before it can ask anything; the form's texts for
    // it are written then.
    static void announceScreenReader() {
        // setActive calls the installed activation observers directly, so a test can query names
        // and descriptions straight after this helper without running the event loop.
        QAccessible::setActive(true);
        QAccessible::setActive(false);
    }

    // The search goes through all descendants, not just direct children. It gives null when the
    // name is unknown or belongs to an object that is not a widget.
    QWidget* widget(const Component& component) const {
        return m_form->findChild<QWidget*>(name(component));
    }

private Q_SLOTS:
    // Proves that the scale factor reached the form. Without it, a run meant for another factor
    // could quietly measure everything at 1 and still pass.
    void runsAtTheScaleFactorAsked() {
        const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
        // An unset variable counts as 1. Text that is no number converts to 0, which no window has
        // as its ratio, so a mistyped factor fails here instead of being ignored.
        const qreal factor = asked.isEmpty() ? 1.0 : asked.toDouble();
        QCOMPARE(m_form->devicePixelRatioF(), factor);
    }

    void window() {
        QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmara"));
        // Outer 753 by 567 less the design's 4-pixel borders and 19-pixel caption.
        QCOMPARE(m_form->size(), QSize(745, 540));
        // The frame geometry includes the window's border and caption while size() does not, so
        // the position is that of the outer corner and the size above that of the inner area.
        QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(161, 0));
        const Qt::WindowFlags flags = m_form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        // Equal minimum and maximum sizes would fix the window's size; that they differ shows it
        // can be resized.
        QCOMPARE_NE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(m_form->isWindow());
    }

    void iconComesFromTheMainIconResource() {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon scales an image down but not up: with nothing larger than 32 pixels, the request
        // for 48 would return a smaller pixmap and fail. The ratio of 1.0 is given explicitly to
        // keep the run's scale factor out of the sizes.
        for (const int size : {16, 24, 32, 48}) {
            QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
        }
        // Equal cache keys mean the same icon data, not just a similar picture. A window with no
        // icon of its own reports the application's, so that passes as well.
        QCOMPARE(m_form->windowIcon().cacheKey(), icon.cacheKey());
    }

    void everyComponentOnceWithItsKind() {
        for (const Component& component : Form1Design) {
            // findChildren is used because findChild would stop at the first match and hide a
            // duplicate name. It asks for QObject so that menu entries that are not widgets are
            // found too.
            const QList<QObject*> named = m_form->findChildren<QObject*>(name(component));
            QVERIFY2(named.size() == 1, qPrintable(name(component)));
            QObject* object = named.first();
            switch (component.kind) {
                case Kind::Label:
                    QVERIFY2(qobject_cast<QLabel*>(object), qPrintable(name(component)));
                    break;
                case Kind::Edit:
                    QVERIFY2(qobject_cast<answer_field::AnswerField*>(object),
                             qPrintable(name(component)));
                    break;
                case Kind::Button:
                    QVERIFY2(qobject_cast<QPushButton*>(object), qPrintable(name(component)));
                    break;
                case Kind::MenuBar:
                    // Compared by identity with the bar the window really uses; a second menu bar
                    // bearing the right name would not do.
                    QCOMPARE(object, m_form->menuBar());
                    break;
                // For these the check above, that the name occurs exactly once, is the whole test.
                case Kind::Menu:
                case Kind::MenuItem:
                    break;
            }
        }
        // The loop goes from the table to the form and cannot notice extra widgets. These totals
        // go the other way: one unlisted label, even without a name, makes 42 and fails. Adding or
        // removing a component means changing them too.
        QCOMPARE(m_form->findChildren<QLabel*>().size(), 41);
        QCOMPARE(m_form->findChildren<answer_field::AnswerField*>().size(), 16);
        QCOMPARE(m_form->findChildren<QPushButton*>().size(), 8);
    }

    void captionsAreTheProblemSets() {
        const auto text = [this](std::string_view name) {
            // A missing label yields a marker text, so the comparison fails and shows it instead
            // of dereferencing null.
            const auto* label = m_form->findChild<QLabel*>(desktop::toQString(name));
            return label != nullptr ? label->text() : QStringLiteral("<missing>");
        };
        QCOMPARE(text("Label23"), QStringLiteral("Responda às questões abaixo"));
        for (const checking::Problem& problem : checking::ProblemSet) {
            for (const checking::LabelText& line : problem.textLines) {
                QCOMPARE(text(line.label), desktop::toQString(line.caption));
            }
            QCOMPARE(text(problem.answerCaption.label),
                     desktop::toQString(problem.answerCaption.caption));
            for (const checking::AnswerSlot& slot : problem.slots) {
                // A slot's own caption is optional; an empty label name means the form has no
                // label to compare for it.
                if (!slot.caption.label.empty()) {
                    QCOMPARE(text(slot.caption.label), desktop::toQString(slot.caption.caption));
                }
            }
            const auto* button =
                m_form->findChild<QPushButton*>(desktop::toQString(problem.button));
            // QVERIFY leaves the test function on failure, which guards the dereference on the
            // next line.
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), QStringLiteral("Verifica"));
        }
        // Goes over the labels on the form, not the problem set, so it also reaches labels that no
        // problem names.
        for (const QLabel* label : m_form->findChildren<QLabel*>()) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
        }
    }

    void placesAndSizes() {
        for (const Component& component : Form1Design) {
            // This may be null for a menu entry that is no widget, so it is used only inside the
            // branches that have checked the kind.
            QWidget* placed = widget(component);
            const Bounds& b = component.bounds;
            // Labels are as large as their text, so their top left corner must match exactly but
            // their width only roughly; fields and buttons must match the design in all four
            // numbers.
            if (component.kind == Kind::Label) {
                const auto* label = static_cast<QLabel*>(placed);
                QCOMPARE(label->pos(), QPoint(b.left, b.top));
                // Being exactly the size hint means the label neither cuts its text nor covers
                // space beside it.
                QCOMPARE(label->size(), label->sizeHint());
                QVERIFY(!label->wordWrap());
                // The substitute font takes about the design font's room; the heading, at 21 px,
                // runs widest: about a ninth wider than designed with FreeType's metrics, a
                // seventh with Windows' font engine.
                const int slack = name(component) == "Label23" ? b.width / 6 : b.width / 8;
                // Integer division sets the allowance: a label designed 80 wide may differ by 10
                // pixels. One designed 10 wide would get just 1, so the floor of 2 applies.
                QVERIFY2(qAbs(label->width() - b.width) <= qMax(2, slack),
                         qPrintable(QStringLiteral("%1 is %2 wide, designed %3")
                                        .arg(name(component))
                                        .arg(label->width())
                                        .arg(b.width)));
            } else if (isPlaced(component)) {
                // Bounds hold left, top, width and height, in QRect's own order, relative to the
                // parent widget.
                QCOMPARE(placed->geometry(), QRect(b.left, b.top, b.width, b.height));
            }
        }
    }

    void fonts() {
        for (const Component& component : Form1Design) {
            if (!isPlaced(component)) {
                continue;
            }
            // QFontInfo tells which font is really drawn. The widget's QFont would go on naming
            // the family asked for even when the system had substituted another.
            const QFontInfo font(widget(component)->font());
            QVERIFY2(font.family() == QStringLiteral("Liberation Sans"),
                     qPrintable(QStringLiteral("%1 is drawn in %2, not in the Liberation Sans "
                                               "the program carries")
                                    .arg(name(component), font.family())));
            // Sizes are in Qt's logical pixels, so the same 21 and 11 are expected at every scale
            // factor.
            QCOMPARE(font.pixelSize(), component.name == "Label23" ? 21 : 11);
        }
    }

    void nothingOverlaps() {
        for (const Component& a : Form1Design) {
            for (const Component& b : Form1Design) {
                // Comparing addresses takes each pair once and never a component with itself. It
                // depends on both loops binding references into the table; copies would have
                // addresses of their own.
                if (&a < &b && isPlaced(a) && isPlaced(b)) {
                    // Geometry is relative to the parent, so the comparison has meaning only while
                    // the placed widgets share one parent. Rectangles that merely touch pass: one
                    // covering x 0 to 9 does not intersect one starting at 10.
                    QVERIFY2(!widget(a)->geometry().intersects(widget(b)->geometry()),
                             qPrintable(name(a) + QStringLiteral(" overlaps ") + name(b)));
                }
            }
        }
    }

    void nothingClips() {
        // This is the scroll area's whole content, not the part in view, so a component that must
        // be scrolled to still counts as inside.
        const QRect client = m_form->findChild<QScrollArea*>()->widget()->rect();
        for (const Component& component : Form1Design) {
            if (!isPlaced(component)) {
                continue;
            }
            QWidget* placed = widget(component);
            QVERIFY2(client.contains(placed->geometry()), qPrintable(name(component)));
            const QFontMetrics metrics = placed->fontMetrics();
            // Both stay empty if the widget is of none of the three types below; the font's height
            // then exceeds a room of height 0 and the check fails instead of passing unmeasured.
            QRect room;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(placed)) {
                room = label->contentsRect();
                text = label->text();
            } else if (auto* edit = qobject_cast<answer_field::AnswerField*>(placed)) {
                QStyleOptionFrame option;
                option.initFrom(edit);
                // The style takes the frame's width off the contents by this value, which initFrom
                // leaves at 0. Unset, the frame itself would count as room for text.
                option.lineWidth =
                    edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
                room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
                // Fields start empty and would need no width at all, so four digits stand in as
                // the text that has to fit.
                text = QStringLiteral("0000");
            } else if (auto* button = qobject_cast<QPushButton*>(placed)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                // The contents rectangle leaves out the button's border, so a caption running into
                // the border counts as clipped.
                room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                text = button->text();
            }
            const QSize needed(metrics.horizontalAdvance(text), metrics.height());
            QVERIFY2(room.width() >= needed.width() && room.height() >= needed.height(),
                     qPrintable(QStringLiteral("%1 has %2x%3 for %4x%5")
                                    .arg(name(component))
                                    .arg(room.width())
                                    .arg(room.height())
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }
    }

    void answerFieldsStartEmptyAndTakeAnyLength() {
        // QLineEdit holds 32767 characters unless told otherwise and setText cuts at that limit,
        // so 40000 shows that the limit has been raised.
        const QString longAnswer(40000, QLatin1Char('7'));
        for (answer_field::AnswerField* field :
             m_form->findChildren<answer_field::AnswerField*>()) {
            QVERIFY(field->text().isEmpty());
            field->setText(longAnswer);
            QCOMPARE(field->text().size(), longAnswer.size());
        }
    }

    void keyboardOrder() {
        // The order follows the questions, not the numbers in the names: Button1 leads to Edit5,
        // the first field of question 2. The list has 25 entries for 24 components because Edit1
        // closes it, showing that Tab wraps around.
        const QStringList expected{"Edit1",   "Edit10",  "Button1", "Edit5",   "Edit9",
                                   "Button5", "Edit2",   "Button2", "Edit3",   "Edit16",
                                   "Button3", "Edit4",   "Edit8",   "Button4", "Edit6",
                                   "Edit11",  "Button6", "Edit7",   "Edit12",  "Button7",
                                   "Edit13",  "Edit14",  "Edit15",  "Button8", "Edit1"};
        QStringList visited;
        for (qsizetype press = 0; press < expected.size(); ++press) {
            // The first pass presses nothing, so the list also checks where the focus is before
            // any key: on Edit1.
            if (press > 0) {
                // The key goes to the window, not to a chosen widget, so Qt passes it to whichever
                // widget has the focus, as with a real keyboard.
                QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
            }
            const QWidget* focused = QApplication::focusWidget();
            QVERIFY2(
                focused != nullptr,
                qPrintable(
                    QStringLiteral("nothing has the focus after %1 presses of Tab").arg(press)));
            visited.append(focused->objectName());
        }
        // Comparing the lists whole, after the walk, lets the failure message name the first
        // position that differs.
        QCOMPARE(visited, expected);
        for (const QLabel* label : m_form->findChildren<QLabel*>()) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    void noButtonIsTheDefault() {
        // Buttons are found by type and not through the design table, so one the table lacks is
        // held to the same rule.
        for (const QPushButton* button : m_form->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
        }
    }

    void screenReaderNames_data() {
        // QFETCH finds a column by its name and type, so these names must match the variables in
        // screenReaderNames, and each row must give its values in this order.
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("descriptionStart");

        // Fields without a caption beside them are named by their place.
        QTest::newRow("Edit1") << "Edit1"
                               << "Questão 1, resposta 1"
                               << "Dois números";
        // The second field of question 1 is "resposta 2" although its own number is 10: the spoken
        // number counts places within the question.
        QTest::newRow("Edit10") << "Edit10"
                                << "Questão 1, resposta 2"
                                << "Dois números";
        QTest::newRow("Edit5") << "Edit5"
                               << "Questão 2, resposta 1"
                               << "A soma";
        QTest::newRow("Edit9") << "Edit9"
                               << "Questão 2, resposta 2"
                               << "A soma";
        // A question with a single uncaptioned field says "resposta" with no number.
        QTest::newRow("Edit2") << "Edit2"
                               << "Questão 3, resposta"
                               << "Na 7ª série";
        // Fields with a caption.
        QTest::newRow("Edit3") << "Edit3"
                               << "Questão 4, Automóveis"
                               << "Num estacionamento";
        QTest::newRow("Edit16") << "Edit16"
                                << "Questão 4, Motos"
                                << "Num estacionamento";
        QTest::newRow("Edit4") << "Edit4"
                               << "Questão 5, Livro"
                               << "Tavina";
        QTest::newRow("Edit8") << "Edit8"
                               << "Questão 5, Caderno"
                               << "Tavina";
        QTest::newRow("Edit6") << "Edit6"
                               << "Questão 6, Notas de R$ 10,00"
                               << "No fim";
        QTest::newRow("Edit11") << "Edit11"
                                << "Questão 6, Notas de R$ 50,00"
                                << "No fim";
        QTest::newRow("Edit7") << "Edit7"
                               << "Questão 7, Sacas de feijão"
                               << "Depois";
        QTest::newRow("Edit12") << "Edit12"
                                << "Questão 7, Sacas de milho"
                                << "Depois";
        // Questions 2 and 8 both open with "A soma", so for these fields it is the name, not the
        // start of the description, that tells them apart.
        QTest::newRow("Edit13") << "Edit13"
                                << "Questão 8, A"
                                << "A soma";
        QTest::newRow("Edit14") << "Edit14"
                                << "Questão 8, B"
                                << "A soma";
        QTest::newRow("Edit15") << "Edit15"
                                << "Questão 8, C"
                                << "A soma";
        // Buttons, numbered otherwise than their problems.
        QTest::newRow("Button1") << "Button1"
                                 << "Verifica a questão 1" << QString();
        // Button5 checks question 2 and Button2 question 3, so a name built from the button's own
        // number would mislead the listener.
        QTest::newRow("Button5") << "Button5"
                                 << "Verifica a questão 2" << QString();
        QTest::newRow("Button2") << "Button2"
                                 << "Verifica a questão 3" << QString();
        QTest::newRow("Button3") << "Button3"
                                 << "Verifica a questão 4" << QString();
        QTest::newRow("Button4") << "Button4"
                                 << "Verifica a questão 5" << QString();
        QTest::newRow("Button6") << "Button6"
                                 << "Verifica a questão 6" << QString();
        QTest::newRow("Button7") << "Button7"
                                 << "Verifica a questão 7" << QString();
        QTest::newRow("Button8") << "Button8"
                                 << "Verifica a questão 8" << QString();
    }

    void screenReaderNames() {
        QFETCH(QString, component);
        QFETCH(QString, name);
        QFETCH(QString, descriptionStart);
        // Must come before the queries below, since the form writes these texts when a reader is
        // announced.
        announceScreenReader();
        QWidget* target = m_form->findChild<QWidget*>(component);
        QVERIFY(target != nullptr);
        // Qt's accessibility cache owns the interface, so the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // Just the opening words are compared, enough to show that the field got its own
        // question's text; screenReaderDescriptionIsTheSpokenQuestion compares one description in
        // full.
        QVERIFY2(accessible->text(QAccessible::Description).startsWith(descriptionStart),
                 qPrintable(accessible->text(QAccessible::Description)));
    }

    void screenReaderDescriptionIsTheSpokenQuestion() {
        // Announced again here so that the test also works when it is run alone by name.
        announceScreenReader();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            m_form->findChild<answer_field::AnswerField*>("Edit16"));
        // The question is expected as one running text, with single spaces and no line breaks,
        // although the form may spread a question over several labels.
        QCOMPARE(accessible->text(QAccessible::Description),
                 QStringLiteral("Num estacionamento há automóveis e motos, num total de 27 "
                                "veículos e 84 rodas. Quantos são os automóveis e quantas são "
                                "as motos?"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// here, after the class.
QUIZ_TEST_MAIN(Form1DesignTest)
#include "tst_form1_design.moc"
