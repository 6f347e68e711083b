#include "general_balance/tela/conferencia.h"

#include "core/document_store.h"

namespace general_balance::tela {
namespace {

void ValoresDoCampo(const Table& linhas, const QString& campo, bool umaVez, QStringList& valores) {
    if (!linhas.Fields().Find(campo))
        return;
    for (const Row& linha : linhas) {
        const QString valor = linha.Text(campo).trimmed();
        if (!umaVez || !valores.contains(valor))
            valores << valor;
    }
}

} // namespace

DocumentoDaConferencia CarregaConferencia(db::Connection& conexao, std::span<const TelaDoAnexo> telas,
                                          const QString& numero, const QString& legenda, const QString& entidade) {
    DocumentoDaConferencia documento{.nome = "BG_XML_" + numero + "_" + entidade + ".XML"};
    documento.tela = TelaPorNumero(telas, numero);
    if (documento.tela && *documento.tela->conferencia.mensagem) {
        documento.mensagem = QString::fromUtf8(documento.tela->conferencia.mensagem);
        return documento;
    }
    if (legenda.contains(u"(Digitado)")) {
        documento.mensagem = "Para conferência dos valores do xml : \n" + legenda + "\nutilize a aba digitação";
        return documento;
    }
    documento.linhas = LOAD_XML_DB(conexao, documento.nome);
    if (!documento.linhas || documento.linhas->IsEmpty() || !documento.tela)
        return documento;
    const Conferencia& conferencia = documento.tela->conferencia;
    if (conferencia.linha != FiltroDeLinha::Nenhum)
        ValoresDoCampo(*documento.linhas, QString::fromUtf8(conferencia.campoDaLinha),
                       conferencia.linha == FiltroDeLinha::UmaVez, documento.linhasDoFiltro);
    if (conferencia.grupo)
        ValoresDoCampo(*documento.linhas, "GRUPO_NUMERO", true, documento.gruposDoFiltro);
    if (conferencia.conta)
        ValoresDoCampo(*documento.linhas, "LINHA_CONTA", true, documento.contasDoFiltro);
    return documento;
}

Table::Predicate FiltroDaConferencia(const DocumentoDaConferencia& documento, const QString& linha,
                                     const QString& grupo, const QString& conta) {
    std::vector<std::pair<QString, QString>> partes;
    if (documento.tela && documento.linhas) {
        const Conferencia& conferencia = documento.tela->conferencia;
        const FieldList& campos = documento.linhas->Fields();
        const auto junta = [&](const QString& campo, const QString& valor) {
            if (!valor.isEmpty() && campos.Find(campo))
                partes.emplace_back(campo, valor);
        };
        junta(QString::fromUtf8(conferencia.campoDaLinha), linha);
        if (conferencia.grupo)
            junta("GRUPO_NUMERO", grupo);
        if (conferencia.conta)
            junta("LINHA_CONTA", conta);
    }
    return [partes](const Row& row) {
        return std::all_of(partes.begin(), partes.end(),
                           [&](const auto& parte) { return row.Text(parte.first).trimmed() == parte.second; });
    };
}

} // namespace general_balance::tela
