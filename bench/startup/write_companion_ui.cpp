// Writes Bivalo's or Trivalo's window as a Qt Designer form, for the start-up benchmark's peer
// that builds the same window the conventional way. The form is taken from the real window, laid
// out offscreen: the page that scrolls, and on it each label, field, button and combo box with its
// place, text (a combo box's items) and font (in whole points, as a .ui file has them); the answer
// and the steps, empty at the start, as an empty label and an empty widget.
// Usage: write_companion_ui UNKNOWNS OUTPUT.ui
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "companion_window/system_window.h"
#include "designer_xml.h"

namespace {

// Only where the part's font is not the window's.
void writeFont(QXmlStreamWriter& xml, const QWidget& widget) {
    // Parts without a font property inherit the form's font.
    const QFont font = widget.font();
    if (font == widget.window()->font()) return;
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("font"));
    xml.writeStartElement(QStringLiteral("font"));
    // Rounds to the nearest whole point: 9.75 becomes 10.
    xml.writeTextElement(QStringLiteral("pointsize"),
                         QString::number(std::lround(font.pointSizeF())));
    // Bold and italic are written only when set, as a font without these elements has neither.
    if (font.bold()) xml.writeTextElement(QStringLiteral("bold"), QStringLiteral("true"));
    if (font.italic()) xml.writeTextElement(QStringLiteral("italic"), QStringLiteral("true"));
    xml.writeEndElement();
    xml.writeEndElement();
}

// Turns the flags into the text of a set property, always one horizontal and one vertical name.
// Flags with no match fall back to left and top, so justified text comes out as left, and a
// label's default gives Qt::AlignLeft|Qt::AlignVCenter.
QString alignmentOf(Qt::Alignment alignment) {
    const QString across = alignment & Qt::AlignHCenter ? QStringLiteral("Qt::AlignHCenter")
                           : alignment & Qt::AlignRight ? QStringLiteral("Qt::AlignRight")
                                                        : QStringLiteral("Qt::AlignLeft");
    const QString down = alignment & Qt::AlignVCenter  ? QStringLiteral("Qt::AlignVCenter")
                         : alignment & Qt::AlignBottom ? QStringLiteral("Qt::AlignBottom")
                                                       : QStringLiteral("Qt::AlignTop");
    return across + QLatin1Char('|') + down;
}

// The casts match derived classes too, so a subclass of QLabel is written as a plain QLabel. The
// form thus names stock Qt classes only, and the code made from it needs no header of the
// program's own widgets.
QString kindOf(const QWidget& widget) {
    if (qobject_cast<const QLabel*>(&widget)) return QStringLiteral("QLabel");
    if (qobject_cast<const QLineEdit*>(&widget)) return QStringLiteral("QLineEdit");
    if (qobject_cast<const QPushButton*>(&widget)) return QStringLiteral("QPushButton");
    if (qobject_cast<const QComboBox*>(&widget)) return QStringLiteral("QComboBox");
    // The answer shows text that wraps; the steps are drawn by a widget of their own.
    if (widget.objectName() == QStringLiteral("AnswerText")) return QStringLiteral("QLabel");
    return QStringLiteral("QWidget");
}

// Writes one widget element: class, name, place and font for every part, then the properties of
// its kind. A part that kindOf calls QWidget gets nothing more.
void writePart(QXmlStreamWriter& xml, const QWidget& widget) {
    const QString kind = kindOf(widget);
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), kind);
    xml.writeAttribute(QStringLiteral("name"), widget.objectName());
    // The geometry is relative to the parent. It holds in the form because the parts are nested in
    // PageContents as they are in the real page.
    writeGeometry(xml, widget.geometry());
    writeFont(xml, widget);
    // This tests the real type, while the next branch tests the written one: the answer is written
    // as a QLabel without being one, so it has no label text or alignment to read and gets only
    // its word wrap. The order matters, as real labels also have the kind QLabel.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        writeProperty(xml, QStringLiteral("text"), QStringLiteral("string"), label->text());
        writeProperty(xml, QStringLiteral("alignment"), QStringLiteral("set"),
                      alignmentOf(label->alignment()));
        writeProperty(xml, QStringLiteral("wordWrap"), QStringLiteral("bool"),
                      label->wordWrap() ? QStringLiteral("true") : QStringLiteral("false"));
    } else if (kind == QStringLiteral("QLabel")) {
        writeProperty(xml, QStringLiteral("wordWrap"), QStringLiteral("bool"),
                      QStringLiteral("true"));
    } else if (qobject_cast<const QLineEdit*>(&widget)) {
        // The alignment is fixed here rather than read from the field.
        writeProperty(xml, QStringLiteral("alignment"), QStringLiteral("set"),
                      QStringLiteral("Qt::AlignRight|Qt::AlignVCenter"));
        // Without this a QLineEdit stops at its default of 32767 characters.
        writeProperty(xml, QStringLiteral("maxLength"), QStringLiteral("number"),
                      QString::number(std::numeric_limits<int>::max()));
    } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        writeProperty(xml, QStringLiteral("text"), QStringLiteral("string"), button->text());
        writeProperty(xml, QStringLiteral("toolTip"), QStringLiteral("string"), button->toolTip());
        writeProperty(xml, QStringLiteral("enabled"), QStringLiteral("bool"),
                      button->isEnabled() ? QStringLiteral("true") : QStringLiteral("false"));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // Items are child elements of the combo box, each with its own text property, in index
        // order; an empty box writes none.
        for (int index = 0; index < combo->count(); ++index) {
            xml.writeStartElement(QStringLiteral("item"));
            writeProperty(xml, QStringLiteral("text"), QStringLiteral("string"),
                          combo->itemText(index));
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}

}  // namespace

int main(int argc, char* argv[]) {
    // The exit code is 2 for a wrong number of arguments and 1 when the output file fails.
    if (argc != 3) return 2;
    QApplication application(argc, argv);
    companion_window::SystemWindow window(static_cast<std::size_t>(std::atoi(argv[1])));
    // Layouts settle only once the window is shown and its events are handled; the geometries read
    // below depend on both calls.
    window.show();
    QApplication::processEvents();
    const auto* page = window.findChild<QScrollArea*>(QStringLiteral("Page"));
    const QWidget* content = page->widget();

    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QXmlStreamWriter xml(&file);
    // The class name becomes Ui::CompanionForm, which the peer's main uses by that name.
    startForm(xml, QStringLiteral("CompanionForm"));
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("CompanionForm"));
    // Keeps the window's size but puts it at 0, 0, as its place on the screen is no part of the
    // design.
    writeGeometry(xml, QRect(QPoint(), window.size()));
    writeProperty(xml, QStringLiteral("windowTitle"), QStringLiteral("string"),
                  window.windowTitle());
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QScrollArea"));
    xml.writeAttribute(QStringLiteral("name"), page->objectName());
    writeGeometry(xml, page->geometry());
    writeProperty(xml, QStringLiteral("frameShape"), QStringLiteral("enum"),
                  QStringLiteral("QFrame::NoFrame"));
    writeProperty(xml, QStringLiteral("verticalScrollBarPolicy"), QStringLiteral("enum"),
                  QStringLiteral("Qt::ScrollBarAlwaysOn"));
    // The scroll area sizes its contents itself, so PageContents is written without a geometry.
    writeProperty(xml, QStringLiteral("widgetResizable"), QStringLiteral("bool"),
                  QStringLiteral("true"));
    xml.writeStartElement(QStringLiteral("widget"));
    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("QWidget"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("PageContents"));
    // Direct children only: the inner widgets that a part makes for itself, such as a combo box's,
    // come with its class and must not be written twice.
    for (const QWidget* part : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The test is relative to the window, so parts scrolled out of view still count and hidden
        // ones do not. Parts without a name are left out.
        if (part->isVisibleTo(&window) && !part->objectName().isEmpty()) writePart(xml, *part);
    }
    // Closes, from the inside out, PageContents, the scroll area, the form and the ui element that
    // startForm opened.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.error() == QFile::NoError ? 0 : 1;
}
