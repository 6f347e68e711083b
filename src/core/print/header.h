// Whose name, address and CNPJ stand at the top of a report.
#pragma once

#include <QString>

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
