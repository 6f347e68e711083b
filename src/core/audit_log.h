// The audit log, SICOM_LOG: who changed which of the court's codes, and when.
#pragma once

#include <QStringList>

#include <functional>

class TDM;
struct RowChange;

// Gives a SaveTarget's `afterRow`, so that a change and its log row are written together or not at all. Each row names
// the user, the table, the action, the values of the `chave` fields and what changed.
//
// The table is this program's own and is made here when missing, so call this outside any Transaction.
std::function<void(const RowChange&)> Tce_Log(TDM& dm, const QString& tabela, const QStringList& chave);
