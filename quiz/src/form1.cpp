#include "quiz/form1.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "accessible_texts.h"
#include "answer_field/answer_field.h"
#include "application_font_scope.h"
#include "caption_label.h"
#include "checking/problem_set.h"
#include "desktop/qt_text.h"
#include "desktop/scrolling_when_smaller.h"
#include "form_zoom.h"
#include "quiz/captions.h"
#include "quiz/companion_launch.h"
#include "quiz/error_display.h"
#include "quiz/form1_design.h"
#include "quiz/verdict_box.h"
#include "when_assistive_technology_asks.h"

namespace quiz {
namespace {

QRect toQRect(const Bounds& bounds) {
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

// Edges grown rather than sizes, so that parts the design sets side by side stay so.
QRect zoomedRect(const Bounds& bounds, qreal factor) {
    const auto at = [factor](int designed) { return qRound(designed * factor); };
    return QRect(QPoint(at(bounds.left), at(bounds.top)),
                 QPoint(at(bounds.left + bounds.width) - 1, at(bounds.top + bounds.height) - 1));
}

// The client scrolls when the screen is smaller than the parts placed on it.
void fitToComponents(QWidget& client) {
    const QRect extent = client.childrenRect();
    client.setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

QLabel* newLabel(QWidget* client, const Component& component) {
    const QFont font = component.name == checking::Heading.label ? designFont(HeadingFontPixelSize)
                                                                 : client->font();
    auto* label = new CaptionLabel(desktop::toQString(captionOf(component.name)), font, client);
    label->move(component.bounds.left, component.bounds.top);
    return label;
}

answer_field::AnswerField* newEdit(QWidget* client, const Component& component) {
    auto* edit = new answer_field::AnswerField(client);
    edit->setGeometry(toQRect(component.bounds));
    return edit;
}

QPushButton* newButton(QWidget* client, const Component& component) {
    auto* button = new QPushButton(desktop::toQString(captionOf(component.name)), client);
    // Outside a dialog only auto-default buttons take Enter; none becomes the window's default.
    button->setAutoDefault(true);
    button->setGeometry(toQRect(component.bounds));
    return button;
}

// F10 opens the menu bar's first menu with its first item current, the desktop's convention beside
// Alt; no menu item has a shortcut of its own.
void openMenuBarOnF10(QMainWindow& window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QAction* first = window.menuBar()->actions().first();
        window.menuBar()->setActiveAction(first);
        first->menu()->setActiveAction(first->menu()->actions().first());
    });
}

}  // namespace

QFont designFont(int pixelSize) {
    QFont font(desktop::toQString(DesignFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

template <typename Widget>
Widget* TForm1::component(std::string_view name) const {
    return findChild<Widget*>(desktop::toQString(name));
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(desktop::toQString(Form1Caption));
    const QFont font = designFont(DesignFontPixelSize);
    const ApplicationFontScope buildingInDesignFont(font);
    setFont(font);
    buildComponents();
    openMenuBarOnF10(*this);
    move(Form1Bounds.left, Form1Bounds.top);
    resize(Form1Bounds.width - 2 * DesignBorderWidth,
           Form1Bounds.height - DesignCaptionHeight - 2 * DesignBorderWidth);
}

void TForm1::Button1Click() {
    checkProblem(1);
}
void TForm1::Button5Click() {
    checkProblem(2);
}
void TForm1::Button2Click() {
    checkProblem(3);
}
void TForm1::Button3Click() {
    checkProblem(4);
}
void TForm1::Button4Click() {
    checkProblem(5);
}
void TForm1::Button6Click() {
    checkProblem(6);
}
void TForm1::Button7Click() {
    checkProblem(7);
}
void TForm1::Button8Click() {
    checkProblem(8);
}

void TForm1::Bivalo1Click() {
    startCompanion(Companion::Bivalo);
}
void TForm1::Trivalo1Click() {
    startCompanion(Companion::Trivalo);
}

void TForm1::buildComponents() {
    auto* client = new QWidget;
    // Its own font, as the window's reaches no widget added after it was set: a font a desktop's
    // theme gives a kind of widget (qt6ct gives labels its general font) would replace the
    // design's in the captions and the fields.
    client->setFont(font());
    QScrollArea* area = desktop::scrollingWhenSmaller(client);
    area->viewport()->installEventFilter(this);
    setCentralWidget(area);
    std::vector<QWidget*> keyboardOrder;
    for (const Component& entry : Form1Design) {
        addComponent(client, entry);
        if (entry.tab != NoTab) {
            const auto place = static_cast<std::size_t>(entry.tab);
            keyboardOrder.resize(std::max(keyboardOrder.size(), place + 1));
            keyboardOrder[place] = component<QWidget>(entry.name);
        }
    }
    for (std::size_t i = 1; i < keyboardOrder.size(); ++i) {
        setTabOrder(keyboardOrder[i - 1], keyboardOrder[i]);
    }
    whenAssistiveTechnologyAsks(*this, [this] {
        for (const checking::Problem& problem : checking::ProblemSet) {
            describeForScreenReaders(problem);
        }
    });
    fitToComponents(*client);
}

// A key press the focused part leaves to the window asks first whether a shortcut may take it;
// a zoom key added then takes this very press.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && !m_zoomKeysAdded) {
        addZoomKeys(*this);
        m_zoomKeysAdded = true;
    }
    return QMainWindow::event(event);
}

// Ctrl with the wheel over the client zooms; the wheel alone scrolls it.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!wheel->modifiers().testFlag(Qt::ControlModifier)) {
        return false;
    }
    m_wheelTurned += wheel->angleDelta().y();
    const int notches = takeWholeNotches(m_wheelTurned);
    if (notches != 0) {
        setZoomPercent(zoomStep(m_zoomPercent, notches));
    }
    return true;
}

void TForm1::setZoomPercent(int percent) {
    if (percent == m_zoomPercent) {
        return;
    }
    m_zoomPercent = percent;
    const qreal factor = percent / 100.0;
    const QFont font = zoomedFont(designFont(DesignFontPixelSize), factor);
    // The window's font reaches the menu bar; the client keeps one of its own.
    setFont(font);
    QWidget* client = static_cast<QScrollArea*>(centralWidget())->widget();
    client->setFont(font);
    for (const Component& entry : Form1Design) {
        placeZoomed(entry, factor);
    }
    fitToComponents(*client);
    keepFocusInView();
}

void TForm1::placeZoomed(const Component& entry, qreal factor) {
    switch (entry.kind) {
        case Kind::Label: {
            auto* label = component<QLabel>(entry.name);
            const int designSize =
                entry.name == checking::Heading.label ? HeadingFontPixelSize : DesignFontPixelSize;
            label->setFont(zoomedFont(designFont(designSize), factor));
            label->move(zoomedRect(entry.bounds, factor).topLeft());
            label->resize(label->sizeHint());
            break;
        }
        case Kind::Edit:
        case Kind::Button:
            component<QWidget>(entry.name)->setGeometry(zoomedRect(entry.bounds, factor));
            break;
        // A menu is a window of its own, in the desktop's menu font, grown as the form is.
        case Kind::Menu: {
            auto* menu = component<QMenu>(entry.name);
            menu->setFont(QFont());
            if (factor != 1.0) {
                menu->setFont(zoomedFont(menu->font(), factor));
            }
            break;
        }
        case Kind::MenuBar:
        case Kind::MenuItem:
            break;
    }
}

// The part the student was at stays in sight once the client has its new size.
void TForm1::keepFocusInView() {
    auto* area = static_cast<QScrollArea*>(centralWidget());
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || !area->widget()->isAncestorOf(focused)) {
        return;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    area->ensureWidgetVisible(focused);
}

void TForm1::addComponent(QWidget* client, const Component& entry) {
    QWidget* widget = nullptr;
    switch (entry.kind) {
        case Kind::Label:
            widget = newLabel(client, entry);
            break;
        case Kind::Edit:
            widget = newEdit(client, entry);
            break;
        case Kind::Button: {
            QPushButton* button = newButton(client, entry);
            connect(button, &QPushButton::clicked, this,
                    [this, click = entry.click] { runHandler(click); });
            widget = button;
            break;
        }
        case Kind::MenuBar:
            widget = menuBar();
            break;
        case Kind::Menu:
        case Kind::MenuItem:
            addMenu(entry);
            return;
    }
    widget->setObjectName(desktop::toQString(entry.name));
}

void TForm1::addMenu(const Component& entry) {
    const QString caption = desktop::toQString(entry.caption);
    if (entry.kind == Kind::Menu) {
        QMenu* menu = component<QMenuBar>(entry.parent)->addMenu(caption);
        menu->setObjectName(desktop::toQString(entry.name));
        return;
    }
    QAction* item = component<QMenu>(entry.parent)->addAction(caption);
    item->setObjectName(desktop::toQString(entry.name));
    connect(item, &QAction::triggered, this, [this, click = entry.click] { runHandler(click); });
}

void TForm1::describeForScreenReaders(const checking::Problem& problem) {
    for (std::size_t slot = 0; slot < problem.slots.size(); ++slot) {
        auto* field = component<answer_field::AnswerField>(problem.slots[slot].field);
        field->setAccessibleName(fieldAccessibleName(problem, slot));
        field->setAccessibleDescription(fieldAccessibleDescription(problem));
    }
    component<QPushButton>(problem.button)->setAccessibleName(buttonAccessibleName(problem));
}

void TForm1::runHandler(void (TForm1::*handler)()) {
    runShowingErrors(this, [this, handler] { (this->*handler)(); });
}

void TForm1::checkProblem(int number) {
    const checking::Problem& problem = checking::ProblemSet[static_cast<std::size_t>(number - 1)];
    std::vector<std::string> texts;
    for (const checking::AnswerSlot& slot : problem.slots) {
        texts.push_back(component<answer_field::AnswerField>(slot.field)->text().toStdString());
    }
    const checking::CheckOutcome messages = checking::CheckProblem(number, texts);
    for (std::size_t shown = 0; shown < messages.size(); ++shown) {
        if (shown > 0) {
            AwaitActiveAgain(*this);
        }
        ShowVerdictMessage(this, QString::fromStdString(messages[shown]));
    }
}

}  // namespace quiz
