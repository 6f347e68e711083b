// The XML "data packet" in which tables are stored as documents and in which the suite ships its lists.
#pragma once

#include "platform/table/table.h"

#include <QByteArray>

// The live rows of the packet, without the superseded and deleted ones that it may also hold, and an edited row where
// its first version stood. Raises an Error, which names the document when `name` is given, unless the bytes are one
// whole packet with values that suit their fields.
Table ReadDataPacket(const QByteArray& bytes, const QString& name = {});

QByteArray WriteDataPacket(const Table& table);
