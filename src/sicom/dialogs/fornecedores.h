// The search of suppliers and creditors (DESFOR) by code, company name or trade name.
#pragma once

#include "platform/table/table.h"

namespace db {
class Connection;
}

namespace sicom {

enum class BuscaDeFornecedor { Codigo, RazaoSocial, NomeFantasia };

// CODIGO, NOME, NOME_FANTASIA and CIDADE, by name. The text is a LIKE pattern, in upper case for the names, that a
// code must match whole and a name must begin with, or hold anywhere when `contem`. A blank text lists everyone.
Table PesquisaFornecedores(db::Connection& conexao, BuscaDeFornecedor busca, bool contem, const QString& texto);

} // namespace sicom
