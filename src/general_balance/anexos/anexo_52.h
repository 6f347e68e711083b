// Annex 52, the performance of the pension fund's financial investments: 21 typed items for each investment, and
// one anexo element of the annual file for each.
#pragma once

#include "platform/table/table.h"

#include <QStringList>

namespace general_balance {

class Execucao;

// The bank account that holds an investment, as the user types it when adding one.
struct ContaDaAplicacao {
    QString aplicacao; // The investment's identifier.
    QString codigoBanco;
    QString nomeBanco;
    QString codigoAgencia;
    QString numeroConta;
    QString tipoConta;
};

// The document's fields, without lines.
Table Cria_Tabela_XML52();

// Adds an investment's 21 items for `entidade`, or refreshes their titles and bank data where it is there already:
// the values typed are kept.
void Conteudo_Xml52(Table& documento, int entidade, int exercicio, const ContaDaAplicacao& conta);

// The identifiers of the document's investments, once each, in their text order.
QStringList CarregarAplicacoes(const Table& documento);

// The items of one investment of the entity, by number. The identifier is compared as a value.
Table LinhasDaAplicacao(const Table& documento, int entidade, const QString& aplicacao);

// Every investment of the stored document, item by item, with the signatures.
void ImprimirXML52(Execucao& execucao);

} // namespace general_balance
