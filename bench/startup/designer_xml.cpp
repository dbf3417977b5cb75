/*
 * Puts pieces of a form into the caller's stream: startForm leaves the ui element open for the
 * caller to fill and close, while the property writers close all they open and belong inside an
 * open widget element.
 */
#include "designer_xml.h"

void startForm(QXmlStreamWriter& xml, const QString& className) {
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ui"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
    xml.writeTextElement(QStringLiteral("class"), className);
}

// The kind becomes the element around the value: name text, kind string and value Go give a
// property named text that holds a string element with Go.
void writeProperty(QXmlStreamWriter& xml, const QString& name, const QString& kind,
                   const QString& value) {
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeTextElement(kind, value);
    xml.writeEndElement();
}

void writeGeometry(QXmlStreamWriter& xml, const QRect& geometry) {
    xml.writeStartElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
    xml.writeStartElement(QStringLiteral("rect"));
    xml.writeTextElement(QStringLiteral("x"), QString::number(geometry.x()));
    xml.writeTextElement(QStringLiteral("y"), QString::number(geometry.y()));
    xml.writeTextElement(QStringLiteral("width"), QString::number(geometry.width()));
    xml.writeTextElement(QStringLiteral("height"), QString::number(geometry.height()));
    xml.writeEndElement();
    xml.writeEndElement();
}
