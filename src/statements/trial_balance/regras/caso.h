// What the rules of the trial balance share in a run: the period's stored rows, read once, and the report.
#pragma once

#include "platform/db/connection.h"
#include "statements/trial_balance/consistencia.h"

#include <functional>

namespace statements::regras {

// "One entity", "all but entity 0", "entity 0" or anything: FILTRO_UG and FILTRO_EMPRESA as values.
struct FiltroDeEntidade {
    enum class Tipo { Todas, Igual, Diferente, DoCodigoAudesp } tipo = Tipo::Todas;
    int entidade = 0; // Or the court's code.

    static FiltroDeEntidade Igual(int entidade) { return {Tipo::Igual, entidade}; }
    static FiltroDeEntidade Diferente(int entidade) { return {Tipo::Diferente, entidade}; }
    static FiltroDeEntidade DoCodigoAudesp(int codigo) { return {Tipo::DoCodigoAudesp, codigo}; }

    db::Condition Em(const QString& coluna) const;
    // Whether Em chooses an entry of that entity (null for one of none), told without a read: nothing of the court's
    // code, which only the books' table of entities tells.
    std::optional<std::function<bool(std::optional<int>)>> Escolha() const;
};

enum class Coluna { SaldoInicial, Credito, Debito, SaldoFinal, CreditoMenosDebito };

struct Saldo {
    Currency saldoInicial;
    Currency credito;
    Currency debito;
    Currency saldoFinal;

    Currency Da(Coluna coluna) const;
    Saldo& operator+=(const Saldo& outro);
};

// A stored row of the period with its account's place in the chart.
struct LinhaDoMes {
    int ug = 0;
    QString balco;
    QString isf; // Of the row, or else of the account.
    Saldo saldo;
    QString tipo;
    QString grupo;
    QString dc;
    QString titulo;
    QString especific;
    QString inverteSaldo;
    QString encerra;

    bool Analitica() const { return tipo == u"A"; }
    bool ComecaCom(std::initializer_list<const char*> prefixos) const;
    // Its final balance is against its nature.
    bool Invertida() const;
};

struct SaldoDaConta {
    QString balco;
    QString titulo;
    Saldo saldo;
};

class SaldosDoMes {
public:
    SaldosDoMes() = default;
    SaldosDoMes(db::Connection& livros, int mes, const FiltroDeEntidade& filtro);
    // Of an ordinary month as its trial balance computes it from the entries of `entidades` (on CONDIA_TCE.UG),
    // whether or not it is stored; cut from the run's ledger when it is given and has read these books' year.
    static SaldosDoMes Apurados(db::Connection& livros, int exercicio, int mes, const FiltroDeEntidade& entidades,
                                const RazaoCompartilhado* razao = nullptr);

    const std::vector<LinhaDoMes>& Linhas() const { return linhas_; }

    template <typename Predicado>
    Saldo Soma(Predicado predicado) const {
        Saldo soma;
        for (const LinhaDoMes& linha : linhas_) {
            if (predicado(linha))
                soma += linha.saldo;
        }
        return soma;
    }
    // Of these accounts exactly, each summed over entities and indicators, by code; those without rows are missing.
    std::vector<SaldoDaConta> PorConta(const QStringList& contas) const;
    Saldo DasContas(const QStringList& contas) const;

private:
    std::vector<LinhaDoMes> linhas_;
};

struct Caso {
    TDM& dm;
    db::Connection& livros;
    const PedidoDeConsistencia& pedido;
    const TotaisDoMes& totais;
    int mes;
    int ano;
    bool mcasp;
    FiltroDeEntidade filtroUg;
    FiltroDeEntidade filtroEmpresa;
    SaldosDoMes saldos;
    QStringList contasDeDeposito; // Those of DESCON_DETALHE, which hold court deposits.
    QStringList& relatorio;
    RegistroDeErros& erros;
    bool encontrou = false;
    bool erroSaldoRestos = false;

    bool Uf(const char* uf) const { return dm.EstadoEh(uf); }
    void Escreve(const QString& linha) { relatorio << linha; }
    void Escreve(std::initializer_list<QString> linhas) { relatorio << QStringList(linhas); }
    // The day a month's figures of the accounting module reach: its last, or 1 January for the opening.
    QDate Corte() const;
};

// The accounts of a list such as "'822110100','722110100'" or "218810100,218820100", short codes completed to nine
// digits where the list is quoted.
QStringList Contas(const QString& lista);

QString Valor(Currency valor);
QString Repete(char caractere, int vezes);

// An account of the period as the rules list it: "->CONTA \"code-title\" NATUREZA ->D".
QString Conta(const LinhaDoMes& linha);
// The same with its final balance.
QString ContaComSaldo(const LinhaDoMes& linha);
inline constexpr char kSolucaoDoRazao[] =
    "SOLUÇÃO: IMPRIMA O RAZÃO DE CADA UMA DAS CONTAS E VERIFIQUE SE A CONTA POSSUÍ "
    "SALDO INICIAL E SE OS SEUS LANÇAMENTOS ESTÃO CORRETOS!";

// Header lines of the court's rules, by their shape.
QString CabecalhoS(const QString& codigo, const QString& tipo);
QString CabecalhoL(const QString& codigo);
QString CabecalhoD(const QString& codigo, const QString& tipo);
QString CabecalhoW(const QString& codigo, const QString& tipo);

// The check routines of the rules' table.
void ValidaSaldosIdenticos(Caso& caso, const QString& contas, const QString& codigo, const QString& solucao = {});
void ValidaColunaZerada(Caso& caso, const QString& contas, const QString& cabecalho, const QString& mensagem,
                        Coluna coluna);
void ValidaColunaNaoZerada(Caso& caso, const QString& contas, const QString& cabecalho, const QString& mensagem,
                           Coluna coluna);
struct Lado {
    QString contas;
    QString menos; // Subtracted when not blank.
};
// A difference prints `mensagem`, or without one a line that names both sides; then the sides and `obs`.
void ValidaSomaContas(Caso& caso, const Lado& a, Coluna colunaA, const Lado& b, Coluna colunaB,
                      const QString& cabecalho, const QString& mensagem = {}, const QString& obs = {});

QStringList ContasDeDeposito(db::Connection& livros);

// The groups of the run, in the files named for them.
void RegrasNumeradas(Caso& caso);   // 47.4, regras_do_tribunal.cpp
void TotaisDosSistemas(Caso& caso); // 9.5.5 to 9.5.17
void SaldosInvertidos(Caso& caso);  // 47.4.1 and the advances
void MovimentoNoDecimoQuarto(Caso& caso);
void IdentidadesDoPlano(Caso& caso); // identidades.cpp
void DiarioContraContas(Caso& caso); // cruzamentos.cpp
void AlertaDeCaixa(Caso& caso);
void AlertaDeDotacao(Caso& caso);
void SaldosIniciaisDasExtras(Caso& caso);
void RestosInvertidosDeSP(Caso& caso); // restos_de_sp.cpp
void DetalhesDosRestosDeSP(Caso& caso);
void RestosPorEmpenhoDeSP(Caso& caso);
void AtivoFinanceiroDeMTeTO(Caso& caso); // outros_estados.cpp
void OrigemDasExtrasDeSP(Caso& caso);

} // namespace statements::regras
