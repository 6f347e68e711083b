// What the annexes that list unpaid commitments ("restos a pagar") share: the cells of their lines, the conditions
// that choose them, and the check of their creditors. Annexes 20, 22, 23 and 24 are rows over the shared builders
// (restos/linhas_de_restos.h); 21 and 25 build lines of their own kind beside them.
#pragma once

#include "general_balance/anexos/familia.h"
#include "general_balance/chaves.h"
#include "general_balance/restos/relacao_de_restos.h"
#include "general_balance/tabela.h"
#include "platform/db/sql.h"

#include <algorithm>
#include <array>

namespace general_balance {

inline constexpr const char* kOrdemDosRestos[] = {"LINHA_NUMERO"};

// The fields of a line but LINHA_UNIDADEDESCR and LINHA_FONTERECDESCR, so that the unprocessed and the processed
// amounts are cells 9 and 10, where the checks of the budget balance read them.
inline constexpr CelulaDoAnexo kCelulasDosInscritos[] = {
    {"LINHA_EMPENHO", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_DATAEMISSAO", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_UNIDADEORC", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_PROGTRABALHO", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_NATUREZADESP", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_FONTEREC", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_CREDOR", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_CREDORDESCR", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_RPNPROC", lrf::Tag::Coluna},
    {"LINHA_RPPROC", lrf::Tag::Coluna},
    {"LINHA_RPTOTAL", lrf::Tag::Coluna},
};
inline constexpr CelulaDoAnexo kCelulasDoPagamento[] = {
    {"LINHA_TIPODOC", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_NRODOC", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
    {"LINHA_DATADOC", lrf::Tag::ColunaDado, FormaDaCelula::SemAcentos},
};

// The cells of `primeiras`, then those of `seguintes`.
template <std::size_t N, std::size_t M>
constexpr std::array<CelulaDoAnexo, N + M> JuntaCelulas(const CelulaDoAnexo (&primeiras)[N],
                                                        const CelulaDoAnexo (&seguintes)[M]) {
    std::array<CelulaDoAnexo, N + M> celulas{};
    std::ranges::copy(primeiras, celulas.begin());
    std::ranges::copy(seguintes, celulas.begin() + N);
    return celulas;
}

inline constexpr auto kCelulasDosPagos = JuntaCelulas(kCelulasDosInscritos, kCelulasDoPagamento);

// The commitments of the year's budget sheets, without those of the kind 'RD' or annulling one: what the
// floating-debt statement counts as inscribed.
inline constexpr auto kInscritosNoExercicio =
    "DESDIS.EXTRA = 'N' AND DESPES.TPEM <> 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M "
    "WHERE M.PKEMP = COALESCE(DESPES.PKEMPA, 0) AND M.TPEM = 'RD')";
// The sheets of commitments carried from earlier years.
inline constexpr auto kFichasDeRestos = "DESDIS.EXTRA = 'S' AND DESDIS.BALCO LIKE '3211%'";

// A condition's text with the run's dates bound: :inicio the year's first day, :fim its last.
db::Condition CondicaoDoBalanco(const char* texto, const ChavesDoBalanco& chaves);

// One finding per line whose creditor's document checks neither as a CNPJ (14 digits) nor as a CPF (11).
QStringList VerificaCredores(const Table& linhas);

// The validator of a list of unpaid commitments: the creditors of the entity's lines; a list without lines passes,
// as the annexes "(Se Houver)" may be empty.
bool ValidaRestos(Execucao& execucao, const DescritorDoAnexo& anexo, const Documentos& documentos);

// Rebuilds and stores the list through `cria`, then prints the entity's lines; nothing is printed when that fails.
void ImprimeRestos(Execucao& execucao, const DescritorDoAnexo& anexo,
                   bool (*cria)(Execucao& execucao, const QString& arquivo), RelacaoDeRestos relacao);

// Each rebuilds and stores its list, then prints the entity's lines.
void ImprimirXML20(Execucao& execucao);
void ImprimirXML21(Execucao& execucao);
void ImprimirXML22(Execucao& execucao);
void ImprimirXML23(Execucao& execucao);
void ImprimirXML24(Execucao& execucao);

} // namespace general_balance
