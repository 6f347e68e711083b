// Where a run of the general balance shows how it goes: the rows of its annex list, keyed by document name, a bar and
// a label for each of its two stages. The screen shows them; sicom-bench and the tests keep them.
#pragma once

#include <QString>

#include <vector>

namespace general_balance {

// The image of a row, by its index on the screen.
enum class Situacao { Erro = 0, Sucesso = 1, Executando = 2, SemInformacao = 3, NaoInformado = 4 };

enum class Etapa { Geracao, Validacao };

class PainelDoBalanco {
public:
    virtual ~PainelDoBalanco() = default;

    virtual void NovaLinha(const QString& documento, const QString& legenda) = 0;
    // Of the row that was added last under that name.
    virtual void MarcaLinha(const QString& documento, Situacao situacao, const QString& texto) = 0;
    virtual void Barra(Etapa etapa, int total) = 0;
    virtual void Avanca(Etapa etapa) = 0;
    virtual void Rotulo(Etapa etapa, const QString& texto) = 0;
};

// Keeps what a run showed.
class PainelGravado : public PainelDoBalanco {
public:
    struct Linha {
        QString documento;
        QString legenda;
        Situacao situacao = Situacao::Executando;
        QString texto;
    };

    void NovaLinha(const QString& documento, const QString& legenda) override {
        linhas.push_back({documento, legenda});
    }
    void MarcaLinha(const QString& documento, Situacao situacao, const QString& texto) override;
    void Barra(Etapa, int) override {}
    void Avanca(Etapa) override {}
    void Rotulo(Etapa etapa, const QString& texto) override {
        (etapa == Etapa::Geracao ? rotuloGeracao : rotuloValidacao) = texto;
    }

    const Linha* Procura(const QString& documento) const;

    std::vector<Linha> linhas;
    QString rotuloGeracao;
    QString rotuloValidacao;
};

} // namespace general_balance
