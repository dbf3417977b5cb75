// Writes the quiz's Form1 as a Qt Designer form, for the start-up benchmark's peer that builds the
// same window the conventional way. The form is taken from the real Form1, built offscreen from
// its design table: each component's class, name, geometry and caption, the menu, and the
// keyboard order.
// Usage: write_form1_ui OUTPUT.ui
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QXmlStreamWriter>
#include <algorithm>
#include <vector>

#include "designer_xml.h"
#include "desktop/font_configuration_load.h"
#include "quiz/application_setup.h"
#include "quiz/form1.h"
#include "quiz/form1_design.h"

namespace {

// A label, field or button of the client area, as the builder made it.
void writeComponent(QXmlStreamWriter& xml, const QWidget& widget) {
    // Whatever is neither a label nor a button is written as a QLineEdit, so the caller must pass
    // only these three kinds; main filters the design table for that.
    xml.writeStartElement(QStringLiteral("widget"));
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const auto* button = qobject_cast<const QPushButton*>(&widget);
    const QString kind = label    ? QStringLiteral("QLabel")
                         : button ? QStringLiteral("QPushButton")
                                  : QStringLiteral("QLineEdit");
    xml.writeAttribute(QStringLiteral("class"), kind);
    xml.writeAttribute(QStringLiteral("name"), widget.objectName());
    writeGeometry(xml, widget.geometry());
    if (label) {
        writeProperty(xml, QStringLiteral("text"), QStringLiteral("string"), label->text());
        // A QLabel by default guesses whether its text is rich text; this makes it show the
        // caption as it stands.
        writeProperty(xml, QStringLiteral("textFormat"), QStringLiteral("enum"),
                      QStringLiteral("Qt::PlainText"));
    } else if (button) {
        writeProperty(xml, QStringLiteral("text"), QStringLiteral("string"), button->text());
        // Has to be written out, as a QPushButton turns this on by itself only inside a dialog.
        writeProperty(xml, QStringLiteral("autoDefault"), QStringLiteral("bool"),
                      QStringLiteral("true"));
    } else {
        // The quiz's fields take a text of any length.
        writeProperty(xml, QStringLiteral("maxLength"), QStringLiteral("number"),
                      QString::number(std::numeric_limits<int>::max()));
    }
    xml.writeEndElement();
}

// Writes the bar with its menus nested in it, then the actions they refer to. An addaction element
// links by object name only, so each menu and item needs a name that matches its own element.
// Every entry of the bar must open a menu, since its menu is used without a check.
void writeMenus(QXmlStreamWriter& xml, const QMenuBar& bar) {
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QMenuBar"));
    xml.writeAttribute(QStringLiteral("name"), bar.objectName());
    std::vector<const QAction*> items;
    for (const QAction* opening : bar.actions()) {
        const QMenu* menu = opening->menu();
        xml.writeStartElement(QStringLiteral("widget"));
        xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QMenu"));
        xml.writeAttribute(QStringLiteral("name"), menu->objectName());
        writeProperty(xml, QStringLiteral("title"), QStringLiteral("string"), menu->title());
        for (const QAction* item : menu->actions()) {
            // The attribute belongs to the empty element only while nothing else has been written,
            // so it has to follow at once.
            xml.writeEmptyElement(QStringLiteral("addaction"));
            xml.writeAttribute(QStringLiteral("name"), item->objectName());
            items.push_back(item);
        }
        xml.writeEndElement();
        // A second reference, now from the bar to the menu: nesting the menu makes it a child of
        // the bar, and this adds it as a visible entry, in the bar's order.
        xml.writeEmptyElement(QStringLiteral("addaction"));
        xml.writeAttribute(QStringLiteral("name"), menu->objectName());
    }
    xml.writeEndElement();
    // The actions stand beside the menu bar, as children of the main window, so they wait until
    // the bar's element is closed.
    for (const QAction* item : items) {
        xml.writeStartElement(QStringLiteral("action"));
        xml.writeAttribute(QStringLiteral("name"), item->objectName());
        writeProperty(xml, QStringLiteral("text"), QStringLiteral("string"), item->text());
        xml.writeEndElement();
    }
}

// Lists the names in ascending tab number, whatever their order in the table: components with tabs
// 2, 0 and 1 are written as 0, 1, 2. Those marked NoTab are left out.
void writeTabStops(QXmlStreamWriter& xml) {
    std::vector<const quiz::Component*> ordered;
    for (const quiz::Component& component : quiz::Form1Design) {
        if (component.tab != quiz::NoTab) ordered.push_back(&component);
    }
    // Sorts pointers, so the design table itself keeps its order.
    std::sort(ordered.begin(), ordered.end(),
              [](const quiz::Component* a, const quiz::Component* b) { return a->tab < b->tab; });
    xml.writeStartElement(QStringLiteral("tabstops"));
    for (const quiz::Component* component : ordered) {
        // The length is passed along, so the name needs no terminating zero.
        xml.writeTextElement(QStringLiteral("tabstop"),
                             QString::fromUtf8(component->name.data(),
                                               static_cast<qsizetype>(component->name.size())));
    }
    xml.writeEndElement();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    desktop::FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    // Comes before the form is built, so that the form is made under the application's final
    // settings.
    quiz::setUpApplication(application, fontConfiguration);
    // Never shown: the geometries written below are those the form has after its construction.
    const quiz::TForm1 form;

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QXmlStreamWriter xml(&file);
    // The class name becomes Ui::Form1, which the peer's main uses by that name.
    startForm(xml, QStringLiteral("Form1"));
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QMainWindow"));
    xml.writeAttribute(QStringLiteral("name"), form.objectName());
    writeGeometry(xml, form.geometry());
    writeProperty(xml, QStringLiteral("windowTitle"), QStringLiteral("string"), form.windowTitle());
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("centralwidget"));
    // Follows the table's order, so the peer creates its widgets in that order too. Other kinds of
    // component are skipped here.
    for (const quiz::Component& component : quiz::Form1Design) {
        if (component.kind != quiz::Kind::Label && component.kind != quiz::Kind::Edit &&
            component.kind != quiz::Kind::Button)
            continue;
        // The component's name is the link between the table and the built form: a widget with
        // that object name must exist, as the result is dereferenced at once.
        writeComponent(xml,
                       *form.findChild<QWidget*>(QString::fromUtf8(
                           component.name.data(), static_cast<qsizetype>(component.name.size()))));
    }
    xml.writeEndElement();
    writeMenus(xml, *form.menuBar());
    // Closes the main window first, because the tab stops belong directly under the ui element and
    // not in a widget.
    xml.writeEndElement();
    writeTabStops(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.error() == QFile::NoError ? 0 : 1;
}
