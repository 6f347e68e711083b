// The register of each entity's responsible persons (RESPONSAVEIS): who manages, authorises, keeps the books, controls
// and advises, for which term, and for which of commitment, liquidation and payment they sign.
#pragma once

#include "core/register.h"
#include "core/responsaveis.h"

#include <memory>
#include <utility>

namespace db {
class Connection;
}

namespace sicom {

// The texts that PROVIMENTO stores, misspellings included: the court's files and the annexes read them.
QStringList Provimentos();
// ESCOLARIDADE stores the position in this list, from 1.
QStringList Escolaridades();
QStringList UFs();

// Whether the type of person takes a provimento and, with it, a contracted company: not the managers.
bool TipoTemProvimento(const QString& tipo);
bool ProvimentoTemEmpresa(const QString& provimento);

class CadastroDeResponsaveis : public Cadastro {
public:
    CadastroDeResponsaveis(TDM& dm, int empresa);

    int Empresa() const { return empresa_; }
    void MudaEmpresa(int empresa);

    NamedValues Novo() const override;
    void Valida(const Row& linha) const override;

protected:
    Table Consulta() const override;
    // The code is unique over the whole table, not per entity.

private:
    int empresa_;
};

// Gives the person's data to every person of the same CPF in the other entities, and returns how many there were.
// Code, CPF and entity are never changed. All or nothing.
int ReplicaResponsavel(TDM& dm, const Row& pessoa);

struct ResultadoDaImportacao {
    int importados = 0;
    int existentes = 0;
    QStringList recusados; // the database's reason for each refused person
};

// Last year's books, from which the register is imported. Only the exercises 2018 and 2019 take the import: raises
// outside them, and when last year's books are missing.
std::unique_ptr<db::Connection> AbreResponsaveisDoAnoAnterior(TDM& dm);

// Copies last year's persons of `anterior`, the books that AbreResponsaveisDoAnoAnterior opened, that this year does
// not have (by entity and code), with the term of this exercise.
ResultadoDaImportacao ImportaResponsaveis(TDM& dm, db::Connection& anterior);

// The import's closing message, and whether it tells a success: every person of last year is in this year's register,
// and there was one.
std::pair<QString, bool> MensagemDaImportacao(const ResultadoDaImportacao& resultado);

} // namespace sicom
