// How a data packet declares each type of field and spells its values.
#pragma once

#include "platform/table/field.h"

#include <QXmlStreamAttributes>

namespace packet {

// Raises on a type that we do not know.
Field DeclaredField(const QXmlStreamAttributes& declaration);
QXmlStreamAttributes Declaration(const Field& field, const QString& attribute);

// Raises when the text is not a value of the field.
Value ParseValue(const Field& field, const QString& text);
QString ValueText(const Field& field, const Value& value);

} // namespace packet
