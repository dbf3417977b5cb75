// The pieces of a Qt Designer form both benchmark writers put down: a property holding one value,
// and a widget's geometry.
#pragma once

#include <QRect>
#include <QString>
#include <QXmlStreamWriter>

void writeProperty(QXmlStreamWriter& xml, const QString& name, const QString& kind,
                   const QString& value);
void writeGeometry(QXmlStreamWriter& xml, const QRect& geometry);
