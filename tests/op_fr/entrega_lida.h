// A delivery's file read back, and the runs that make one.
#pragma once

#include "op_fr/entrega/acompanhamento.h"
#include "tests/support/suite.h"

namespace test {

struct LinhaLida {
    QStringList elementos; // The names of its children.
    QStringList identificacao;
    QStringList valores;

    // Counted from 1; a negative position counts from the end.
    Currency Valor(int posicao) const;
};

struct GrupoLido {
    // One text to a line: "3|TOTAL|10.00|0.00".
    QStringList Textos() const;
    // The first line with this number or description. Throws when there is none.
    const LinhaLida& Linha(const QString& identificacao) const;
    Currency Soma(int posicao) const;

    std::vector<LinhaLida> linhas;
};

struct AnexoLido {
    const GrupoLido& Grupo(size_t numero) const { return grupos.at(numero - 1); }

    QMap<QString, QString> campos; // "numero", "descricao", "notaExplicativa" ...
    std::vector<GrupoLido> grupos;
};

struct ArquivoLido {
    // Throws unless the file is well formed.
    explicit ArquivoLido(const QString& caminho);

    const AnexoLido& Anexo(int numero) const;
    QStringList Numeros() const;

    std::vector<AnexoLido> anexos;
};

// Keeps what a run reports.
struct Relato : op_fr::Acompanhamento {
    void AtualizaStatus(int anexo, int empresa, op_fr::Situacao situacao) override {
        status[QString("%1/%2").arg(anexo).arg(empresa)] += " GES"[static_cast<int>(situacao)];
    }
    void AtualizaRotulo(const QString& texto) override { rotulos << texto; }
    void ProgressoTotal(int total, int feitos) override { progresso << QString("%1/%2").arg(feitos).arg(total); }

    QMap<QString, QString> status; // By "annex/entity": "GS" is generating, then done without errors.
    QStringList rotulos;
    QStringList progresso;
    std::vector<op_fr::Erro> erros;

    // "title: message", for one annex.
    QStringList Erros(int anexo) const;
};

// Into `caminho`, or into the suite's output folder.
Relato GeraOP(Suite& suite, const QString& caminho = {});
ArquivoLido GeraOpAnual(Suite& suite);
GrupoLido GeraFR(Suite& suite, int bimestre);

} // namespace test
