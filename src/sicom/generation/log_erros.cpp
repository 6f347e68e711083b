#include "sicom/generation/log_erros.h"

#include "platform/table/table.h"

namespace sicom {
namespace {

// In one pass, so that a "%2" inside the data stays as it is.
QString Preenche(const QString& modelo, const QStringList& dados) {
    QString texto;
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        const int numero = modelo[i] == u'%' && i + 1 < modelo.size() ? modelo[i + 1].digitValue() : 0;
        if (numero >= 1 && numero <= dados.size()) {
            texto += dados[numero - 1];
            ++i;
        } else {
            texto += modelo[i];
        }
    }
    return texto;
}

const char* Letra(TipoErro tipo) {
    switch (tipo) {
    case TipoErro::Advertencia: return "A";
    case TipoErro::Inconsistencia: return "I";
    case TipoErro::Erro: break;
    }
    return "E";
}

} // namespace

void LogErros::Registra(const Verificacao& verificacao, const QStringList& dados, const QString& arquivo, int linha) {
    ocorrencias_.push_back({.erro = verificacao.codigo,
                            .descricao = verificacao.descricao,
                            .tipo = verificacao.tipo,
                            .arquivo = verificacao.arquivo.isEmpty() ? arquivo : verificacao.arquivo,
                            .linha = verificacao.semLinha ? 0 : linha,
                            .problema = Preenche(verificacao.problema, dados),
                            .solucao = Preenche(verificacao.solucao, dados)});
    errosGeral_ += verificacao.tipo != TipoErro::Advertencia;
}

Table LogErros::CdsLog() const {
    Table tabela({{"ERRO", FieldType::Text, 20},
                  {"DESCRICAO", FieldType::Text, 200},
                  {"TIPO", FieldType::Text, 1},
                  {"ARQUIVO", FieldType::Text, 30},
                  {"LINHA", FieldType::Integer},
                  {"PROBLEMA", FieldType::Memo},
                  {"SOLUCAO", FieldType::Memo}});
    for (const auto& [erro, descricao, tipo, arquivo, linha, problema, solucao] : ocorrencias_)
        tabela.AppendValues({erro, descricao, Letra(tipo), arquivo, linha, problema, solucao});
    return tabela;
}

} // namespace sicom
