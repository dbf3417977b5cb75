// The pieces of a Qt Designer form both benchmark writers put down: its opening, naming the form's
// class, a property holding one value, and a widget's geometry.
#pragma once

#include <QRect>
#include <QString>
#include <QXmlStreamWriter>

void startForm(QXmlStreamWriter& xml, const QString& className);
void writeProperty(QXmlStreamWriter& xml, const QString& name, const QString& kind,
                   const QString& value);
void writeGeometry(QXmlStreamWriter& xml, const QRect& geometry);
