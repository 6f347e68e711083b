#include "demo/events/diarias.h"

#include "demo/events/lancamento.h"

namespace demo {
namespace {

constexpr Sequence kSolicitacoes{"ADIANT_SOLICITACAO", "IDSOLIC"};

void Solicitar(Books& books, const Liquidacao& liquidacao, const NovaDiaria& nova) {
    const int solicitacao = books.Next(kSolicitacoes);
    books.Insert("ADIANT_SOLICITACAO",
                 {{"IDSOLIC", solicitacao}, {"VALORLIBERADO", nova.valor}, {"FINALIDADE", nova.viagem.finalidade}});
    books.Insert("ADIANT_SOLIC_VIAGEM", {{"IDSOLIC", solicitacao},
                                         {"DESTINO", nova.viagem.destino},
                                         {"UFDESTINO", nova.viagem.uf},
                                         {"DTSAIDA", nova.viagem.saida},
                                         {"DTCHEGADA", nova.viagem.chegada}});
    books.Insert("ADIANT_SOLIC_DESPESA", {{"IDSOLIC", solicitacao}, {"QUANT", nova.viagem.diarias}});
    books.Execute("UPDATE LIQUIDACAO SET IDSOLIC = ? WHERE PKEMP = ? AND NUMSUB = ?",
                  {solicitacao, liquidacao.empenho.pkemp, liquidacao.numero});
}

void RegistrarPorEmpenho(Books& books, const Empenho& empenho, const NovaDiaria& nova) {
    const QString nome =
        books.ReadOne("SELECT NOME FROM DESFOR WHERE CODIF = ?", {nova.servidor}, "servidor").Text("NOME");
    books.Insert("TCMCE_DIARIA", {{"PKEMP", empenho.pkemp},
                                  {"NOME", nome},
                                  {"VLR_TOTAL", nova.valor},
                                  {"CIDADE", nova.viagem.destino},
                                  {"UF", nova.viagem.uf},
                                  {"MOTIVO", nova.viagem.finalidade},
                                  {"QTD", nova.viagem.diarias},
                                  {"DT_SAIDA", nova.viagem.saida},
                                  {"DT_CHEGADA", nova.viagem.chegada}});
}

} // namespace

Pagamento ConcederDiarias(Books& books, const NovaDiaria& nova) {
    Require(nova.viagem.saida >= nova.data && nova.viagem.chegada >= nova.viagem.saida,
            "A viagem começa depois de concedidas as diárias e termina depois de começar.");
    const Empenho empenho = Empenhar(books, {.data = nova.data,
                                             .ficha = nova.ficha,
                                             .valor = nova.valor,
                                             .credor = nova.servidor,
                                             .historico = "Diárias de viagem a " + nova.viagem.destino});
    const Liquidacao liquidacao = Liquidar(books, empenho, nova.data, nova.valor, Documento::Recibo);
    if (books.Ano() >= 2020)
        Solicitar(books, liquidacao, nova);
    else
        RegistrarPorEmpenho(books, empenho, nova);
    return Pagar(books, liquidacao, {.data = nova.data});
}

} // namespace demo
