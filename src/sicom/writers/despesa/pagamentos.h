// The month's payment distribution rows, as OPS and AOP report them: a payment order split over commitments,
// liquidations, bank accounts and retentions, and with negative amounts the orders that undo one.
#pragma once

#include "platform/db/row.h"
#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/comum/conta_bancaria.h"
#include "sicom/writers/comum/credor.h"

#include <map>

namespace sicom {

class Arquivo;
class Remessa;

// The court's kinds of payment order.
enum class TipoOP { Orcamentaria = 2, Restos = 3, Divida = 8, Extra = 9 };

// What an order's NrExtraOrcamentaria holds when it pays the budget.
inline constexpr int kNaoExtraOrcamentaria = 999999;

// Extra-budget payments are one commitment to the court, whatever rows bear them.
inline constexpr int kPkempExtra = -19999;

// The financial document through which a row left the bank.
struct Documento {
    QString unidade; // Court code of the unit that keeps the account.
    ContaBancaria conta;
    QString numero; // As stored; a null one is empty.
    QString tipo;   // The court's kind, two digits.

    // Unit 2, then the account.
    Campo Campos() const;

    friend bool operator<(const Documento& a, const Documento& b);
};

struct RateioDoMes {
    int ordpg = 0;
    int numero = 0; // The order's number as the court sees it.
    int pkemp = 0;  // kPkempExtra for extra-budget payments.
    int parcela = 0;
    Classificacao classificacao;
    QString empenho; // 0 for extra-budget payments.
    QDate dataDoEmpenho;
    bool deDivida = false;        // Elements 21, 22 and 71.
    bool adiantamento = false;    // An advance, or its return.
    std::optional<int> adiantado; // Of the return of an advance: the advance's PKEMP.
    QDate data;
    Currency valor;
    Credor credor; // Of the order.
    QString historico;
    Documento documento;
    QString fonte;                  // Of the bank-account detail.
    bool desconto = false;          // A retention, which never left the bank.
    bool descontadoInteiro = false; // Its instalment was withheld whole.
    int liquidacao = 0;
    QDate dataDaLiquidacao;
    Currency liquidado; // The liquidation's value; a carried one's original value.
    // Of an annulling row: the order it annuls.
    int ordemAnulada = 0;
    int numeroAnulado = 0;
    QDate pagamentoAnulado;

    bool Extra() const { return classificacao.origem == OrigemDaDespesa::Extra; }
    TipoOP Tipo() const;
    // The classification and the 21 zeros of an appropriation of 2001.
    Campo CamposDaClassificacao() const;
};

// The document of a row that joins its bank-account detail as H, the account as I, its unit as UI, the order as P
// and the kind of document as K, with the number in CHEQN.
Documento LeDocumento(const db::Row& row);
// The detail's source of funds, as the court's six digits.
QString LeFonteDaConta(const db::Row& row);

// Sums rows by key, and keeps the groups in the order in which their first row came. A group has a Currency `valor`.
template <typename Key, typename Group>
class Somas {
public:
    Group& operator[](const Key& key) {
        const auto [posicao, novo] = posicoes_.try_emplace(key, grupos_.size());
        if (novo)
            grupos_.emplace_back();
        return grupos_[posicao->second];
    }
    // What the month paid.
    template <typename Each>
    void Positivos(Each each) const {
        for (const Group& grupo : grupos_) {
            if (grupo.valor.IsPositive())
                each(grupo);
        }
    }
    // What the month annulled, made positive.
    template <typename Each>
    void Negativos(Each each) {
        for (Group& grupo : grupos_) {
            if (grupo.valor.IsNegative()) {
                grupo.valor = -grupo.valor;
                each(grupo);
            }
        }
    }

private:
    std::map<Key, std::size_t> posicoes_;
    std::vector<Group> grupos_;
};

// What was paid through each document: by its number as stored or, for one without number, by the order's number
// and the document's kind.
class TotaisDosDocumentos {
public:
    void SomaAoNumero(const QString& numero, Currency valor) { porNumero_[numero] += valor; }
    void SomaAOrdem(int numeroDaOrdem, const QString& tipo, Currency valor) {
        porOrdem_[{numeroDaOrdem, tipo}] += valor;
    }
    // Null when nothing was.
    std::optional<Currency> Total(const Documento& documento, int numeroDaOrdem) const;

private:
    std::map<QString, Currency> porNumero_;
    std::map<std::pair<int, QString>, Currency> porOrdem_;
};

// Every row of the month, both signs, in order of commitment number, order and row.
std::vector<RateioDoMes> CarregaRateios(Remessa& remessa);

// The court's kind of financial document, from the order's BORDERO and the kind's description.
QString TipoDoDocumento(const QString& bordero, const QString& descricao);

// The number of a document as the court reads it: its digits. One without digits, of a kind that may have none, is
// made of the order's number, the year and the kind, with zeros on the right.
QString NumeroDoDocumento(const Documento& documento, int numeroDaOrdem, int exercicio);
// The same, and logged under the file's `codigo` where it comes out empty: as a document without number, or as one
// whose number has no digit.
QString NumeroVerificado(Arquivo& arquivo, const QString& codigo, const Documento& documento, int numeroDaOrdem,
                         int exercicio);

// The court's kind of an extra-budget entry, from EXTRA.TIPO_TCE and SUBTIPO_TCE.
QString TipoDeLancamento(const std::optional<QString>& tipo, const QString& subtipo);

} // namespace sicom
