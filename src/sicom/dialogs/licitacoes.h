// The search of bidding processes (CADLICITACAO, with the purchase's own process in CADLIC), and the form in which
// users type a process number: "999999/99".
#pragma once

#include "platform/table/table.h"

#include <optional>

namespace db {
class Connection;
}

namespace sicom {

// The modalities as the list offers them, with the code that MODLIC stores.
const std::vector<std::pair<QString, QString>>& ModalidadesDeLicitacao();
QStringList SituacoesDeLicitacao();

// What each given part narrows the list by. Texts are data, never SQL.
struct FiltroDeLicitacoes {
    QString processo;   // as NormalizaProcesso leaves it
    QString ano;        // four digits; its last two are compared with the process's year
    QString modalidade; // the MODLIC code
    QString numero;     // within the modality
    QString objeto;     // held anywhere in the description
    QString situacao;   // one of SituacoesDeLicitacao()
    std::optional<int> empresa;
    QString processoAdministrativo;
    bool chamadaPublica = false;
    bool registroDePreco = false;
};

// ANO, NUMERO, NLICITACAO, EMPRESA, PROCLIC, MODLIC, LICITACAO, MODALIDADE, NUMLIC, PROCESSO, EMPRESALIC,
// NUMLIC_INTEG, OBS and SITUACAO, by year and number.
Table PesquisaLicitacoes(db::Connection& conexao, const FiltroDeLicitacoes& filtro);

// The four-digit year of a purchase's process (CADLIC.ANO); nothing when CADLIC does not hold it.
std::optional<int> AnoDoProcesso(db::Connection& conexao, const QString& processo);

// "42/" becomes "000042/20" in 2020 and "42/5" becomes "000042/05". Empty for an empty process; raises when the
// number has no digit.
QString NormalizaProcesso(const QString& digitado, int exercicio);

} // namespace sicom
