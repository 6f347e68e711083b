// What a run found wrong in the data. Bad data never stops a run: it becomes a coded entry here.
#pragma once

#include <QStringList>

#include <vector>

class Table;

namespace sicom {

enum class TipoErro { Erro, Advertencia, Inconsistencia };

// One of the court's checks. In `problema` and `solucao`, %1, %2 ... stand for what is given when it is logged.
struct Verificacao {
    QString codigo;
    QString descricao;
    QString problema;
    QString solucao;
    TipoErro tipo = TipoErro::Erro;
    bool semLinha = false; // The entry is about the file, not about the record being written.
    QString arquivo;       // Only where the entry names another file than the one being written.
};

struct Ocorrencia {
    QString erro;
    QString descricao;
    TipoErro tipo;
    QString arquivo;
    int linha; // 0 when not tied to a line.
    QString problema;
    QString solucao;
};

class LogErros {
public:
    void Registra(const Verificacao& verificacao, const QStringList& dados = {}, const QString& arquivo = {},
                  int linha = 0);

    const std::vector<Ocorrencia>& Ocorrencias() const { return ocorrencias_; }
    // Every entry but the warnings.
    int ErrosGeral() const { return errosGeral_; }
    int Advertencias() const { return static_cast<int>(ocorrencias_.size()) - errosGeral_; }

    // For the grid and the report: ERRO, DESCRICAO, TIPO (E, A or I), ARQUIVO, LINHA, PROBLEMA, SOLUCAO.
    Table CdsLog() const;

private:
    std::vector<Ocorrencia> ocorrencias_;
    int errosGeral_ = 0;
};

} // namespace sicom
