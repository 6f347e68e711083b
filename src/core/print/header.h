// Whose name, address and CNPJ stand at the top of a report.
#pragma once

#include <QString>

#include <optional>

class TDM;

struct Cabecalho {
    QString nome;
    QString endereco;
    QString cnpj;

    bool operator==(const Cabecalho&) const = default;
};

// The entity's own when it asks for that (MNOME 'T'), with its court code after the name. Otherwise, and for entity 0
// or an unknown one, the client's.
Cabecalho Retorna_Entidade(TDM& dm, int entidade);

// The entity's own, whatever it asks for. For entity 0 or an unknown one, that of the client's own entity.
Cabecalho PreencheCdsCabecalho(TDM& dm, int empresa);

Cabecalho CabecalhoDoCliente(const TDM& dm);

// The header of the general balance's prints: the entity's own name, address and CNPJ when it asks for them
// (MNOME 'T'), else the client's. Unlike the annexes' header it carries no court code.
Cabecalho Muda_Cabecalho(TDM& dm, int entidade);

// While it lives, every report that sets no header of its own prints this one instead of the client's, as the
// suite's prints do after it rewrites its client record for the entity being printed: a printed set then has one
// header, the statements' prints included.
class CabecalhoDosRelatorios {
public:
    CabecalhoDosRelatorios(TDM& dm, Cabecalho cabecalho);
    ~CabecalhoDosRelatorios();
    CabecalhoDosRelatorios(const CabecalhoDosRelatorios&) = delete;
    CabecalhoDosRelatorios& operator=(const CabecalhoDosRelatorios&) = delete;

private:
    TDM& dm_;
    std::optional<Cabecalho> anterior_;
};
