// Who signs an entity's reports. Entity 0 is the consolidated municipality.
#pragma once

#include <QString>

#include <array>
#include <optional>

class Configuracao;
class TDM;

namespace db {
class Connection;
}

struct Signatario {
    bool assina = false;
    QString nome;
    QString cargo;
    QString cpf;

    bool operator==(const Signatario&) const = default;
};

// Left, centre and right.
using Assinaturas = std::array<Signatario, 3>;

// How the fields of each region end: NOME_ESQUERDA, FAZ_CENTRO.
inline constexpr std::array kRegioesDeAssinatura{"ESQUERDA", "CENTRO", "DIREITA"};

// Nothing when none were defined for the entity.
std::optional<Assinaturas> LeAssinaturas(TDM& dm, int entidade);
void GravaAssinaturas(TDM& dm, int entidade, const Assinaturas& assinaturas);
void GravaAssinaturas(db::Connection& conexao, const Configuracao& configuracao, int entidade,
                      const Assinaturas& assinaturas);

// The signatures to print with. When none are defined it offers to define them: a no gives signatures that nobody
// signs, and a yes opens their dialog and then gives nothing.
std::optional<Assinaturas> VerificaAssinatura(TDM& dm, int entidade);
// The same as the annexes ask it, with yes as the ready answer.
std::optional<Assinaturas> VerificaAssinaturaDoAnexo(TDM& dm, int entidade);
