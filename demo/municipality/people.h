// The creditors: each entity under its own number, a few institutions, then companies and persons from kFornecedor on.
#pragma once

#include "demo/year.h"

namespace demo {

// DESFOR.CODIF
inline constexpr int kInss = 11;
inline constexpr int kReceitaFederal = 12;
inline constexpr int kBancoCredor = 13;
inline constexpr int kConsorcio = 14;
inline constexpr int kAssociacao = 15;

inline constexpr char kMunicipio[] = "Serra do Ipê";
inline constexpr char kCep[] = "79995000";

int CompanyCount(const Year& year);
int PersonCount(const Year& year);

// A company when the document has 14 digits, else a person.
void InsertCreditor(Year& year, int codif, const QString& nome, const QString& documento);
QString Street(Year& year);

} // namespace demo
