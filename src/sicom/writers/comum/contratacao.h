// How a purchase was made, in the court's codes: its bidding modality, and its legal basis when there was no bidding.
#pragma once

#include <QString>

#include <optional>

namespace sicom {

// The values are the court's codes.
enum class Modalidade {
    Outra = 0,
    Convite = 3,
    ConviteObras = 4,
    TomadaDePrecos = 5,
    TomadaDePrecosObras = 6,
    Concorrencia = 7,
    ConcorrenciaObras = 8,
    Leilao = 9,
    Dispensa = 10,
    Inexigibilidade = 11,
    Concurso = 12,
    Pregao = 13,
};

// From the suite's free text, such as "Pregão Presencial", in any letter case. Null when it names no modality.
std::optional<Modalidade> ModalidadeDe(const QString& texto, bool obra);

bool SemLicitacao(std::optional<Modalidade> modalidade);
// Whether that same text speaks of a waiver or a non-requirement, whatever else it says.
bool CitaDispensaOuInexigibilidade(const QString& texto);

// The court's code for the article that a process cites, such as "ART. 24 INCISO II"; 0 when it has none.
int FundamentoLegalDoProcesso(const QString& modalidade, const QString& artigoInciso);

// The law's wording for a code, "4" or "04". Empty for an unknown code and for what is no number.
QString TextoFundamentoLegal(const QString& codigo);

} // namespace sicom
