#include "statements/trial_balance/regras/caso.h"

#include "core/util/months.h"
#include "core/util/text.h"
#include "platform/values/number_text.h"
#include "statements/trial_balance/calculo.h"
#include "statements/trial_balance/mesmo_codigo.h"

#include <map>

namespace statements::regras {

db::Condition FiltroDeEntidade::Em(const QString& coluna) const {
    switch (tipo) {
    case Tipo::Todas: break;
    case Tipo::Igual: return db::Condition(db::Sql::Name(coluna) + " = " + db::Sql::Bound(entidade));
    case Tipo::Diferente: return db::Condition(db::Sql::Name(coluna) + " <> " + db::Sql::Bound(entidade));
    case Tipo::DoCodigoAudesp: return DoMesmoCodigo(coluna, entidade);
    }
    return {};
}

std::optional<std::function<bool(std::optional<int>)>> FiltroDeEntidade::Escolha() const {
    switch (tipo) {
    case Tipo::Todas: return [](std::optional<int>) { return true; };
    case Tipo::Igual: return [entidade = entidade](std::optional<int> ug) { return ug == entidade; };
    case Tipo::Diferente: return [entidade = entidade](std::optional<int> ug) { return ug && *ug != entidade; };
    case Tipo::DoCodigoAudesp: break;
    }
    return std::nullopt;
}

Currency Saldo::Da(Coluna coluna) const {
    switch (coluna) {
    case Coluna::SaldoInicial: return saldoInicial;
    case Coluna::Credito: return credito;
    case Coluna::Debito: return debito;
    case Coluna::SaldoFinal: break;
    case Coluna::CreditoMenosDebito: return (credito - debito).Rounded();
    }
    return saldoFinal;
}

Saldo& Saldo::operator+=(const Saldo& outro) {
    saldoInicial += outro.saldoInicial;
    credito += outro.credito;
    debito += outro.debito;
    saldoFinal += outro.saldoFinal;
    return *this;
}

bool LinhaDoMes::ComecaCom(std::initializer_list<const char*> prefixos) const {
    return std::ranges::any_of(prefixos, [&](const char* prefixo) { return balco.startsWith(QLatin1String(prefixo)); });
}

bool LinhaDoMes::Invertida() const {
    return (dc == u"C" && saldo.saldoFinal.IsPositive()) || (dc == u"D" && saldo.saldoFinal.IsNegative());
}

SaldosDoMes::SaldosDoMes(db::Connection& livros, int mes, const FiltroDeEntidade& filtro) {
    linhas_ = livros.Load(
        R"(
        SELECT A.UG, A.BALCO, COALESCE(A.ISF, B.IDENTIFICADOR_SUP_FINAN) AS ISF,
               A.SALDO_INICIAL, A.CREDI, A.DEBIT, A.SALDO_FINAL,
               B.TIPO, B.GRUPO, B.D_C, B.TITCO, B.ESPECIFIC, B.INVERTE_SALDO, B.ENCERRA
        FROM CONPLA_TCE_MES A
        INNER JOIN CONPLA_TCE B ON A.BALCO = B.BALCO
        WHERE A.MES = :mes AND :entidades
        ORDER BY A.BALCO, A.UG, A.ISF)",
        {{"mes", mes}, {"entidades", filtro.Em("A.UG")}}, [](const db::Row& row) {
            return LinhaDoMes{
                .ug = row.Int("UG"),
                .balco = row.Text("BALCO"),
                .isf = row.Text("ISF"),
                .saldo = {row.Money("SALDO_INICIAL"), row.Money("CREDI"), row.Money("DEBIT"), row.Money("SALDO_FINAL")},
                .tipo = row.Text("TIPO"),
                .grupo = row.Text("GRUPO"),
                .dc = row.Text("D_C"),
                .titulo = row.Text("TITCO"),
                .especific = row.Text("ESPECIFIC"),
                .inverteSaldo = row.Text("INVERTE_SALDO"),
                .encerra = row.Text("ENCERRA")};
        });
}

SaldosDoMes SaldosDoMes::Apurados(db::Connection& livros, int exercicio, int mes, const FiltroDeEntidade& entidades,
                                  const RazaoCompartilhado* razao) {
    struct ContaDoPlano {
        QString tipo, grupo, dc, titulo, especific, inverteSaldo, encerra;
    };
    std::map<QString, ContaDoPlano> plano;
    for (const db::Row& row :
         livros.Query("SELECT BALCO, TIPO, GRUPO, D_C, TITCO, ESPECIFIC, INVERTE_SALDO, ENCERRA FROM CONPLA_TCE"))
        plano.emplace(row.Text("BALCO"),
                      ContaDoPlano{row.Text("TIPO"), row.Text("GRUPO"), row.Text("D_C"), row.Text("TITCO"),
                                   row.Text("ESPECIFIC"), row.Text("INVERTE_SALDO"), row.Text("ENCERRA")});
    SaldosDoMes saldos;
    const auto escolha = entidades.Escolha();
    for (const SaldoApurado& apurado :
         ApuraMes(livros, exercicio, mes, entidades.Em("UG"), razao, escolha ? &*escolha : nullptr)) {
        const auto conta = plano.find(apurado.balco);
        if (conta == plano.end())
            continue;
        saldos.linhas_.push_back({.ug = apurado.ug,
                                  .balco = apurado.balco,
                                  .isf = apurado.isf,
                                  .saldo = {apurado.inicial, apurado.creditos, apurado.debitos, apurado.Final()},
                                  .tipo = conta->second.tipo,
                                  .grupo = conta->second.grupo,
                                  .dc = conta->second.dc,
                                  .titulo = conta->second.titulo,
                                  .especific = conta->second.especific,
                                  .inverteSaldo = conta->second.inverteSaldo,
                                  .encerra = conta->second.encerra});
    }
    return saldos;
}

std::vector<SaldoDaConta> SaldosDoMes::PorConta(const QStringList& contas) const {
    std::map<QString, SaldoDaConta> porConta;
    for (const LinhaDoMes& linha : linhas_) {
        if (!contas.contains(linha.balco))
            continue;
        SaldoDaConta& conta = porConta[linha.balco];
        conta.balco = linha.balco;
        conta.titulo = linha.titulo;
        conta.saldo += linha.saldo;
    }
    std::vector<SaldoDaConta> lista;
    for (auto& [codigo, conta] : porConta)
        lista.push_back(std::move(conta));
    return lista;
}

Saldo SaldosDoMes::DasContas(const QStringList& contas) const {
    return Soma([&](const LinhaDoMes& linha) { return contas.contains(linha.balco); });
}

QDate Caso::Corte() const {
    if (mes == 0)
        return {ano, 1, 1};
    const int doMes = std::min(mes, 12);
    return {ano, doMes, UltimoDiaMes(doMes, ano)};
}

QStringList Contas(const QString& lista) {
    QStringList contas;
    for (QString conta : lista.split(u',', Qt::SkipEmptyParts)) {
        conta = conta.trimmed();
        const bool citada = conta.startsWith(u'\'');
        conta.remove(u'\'');
        contas << (citada ? CompletaComZeros(conta) : conta);
    }
    return contas;
}

QString Valor(Currency valor) {
    return FormatMoney(valor);
}

QString Repete(char caractere, int vezes) {
    return QString(vezes, QLatin1Char(caractere));
}

QString Conta(const LinhaDoMes& linha) {
    return "->CONTA \"" + linha.balco + '-' + linha.titulo + "\" NATUREZA ->" + linha.dc;
}

QString ContaComSaldo(const LinhaDoMes& linha) {
    return Conta(linha) + " SALDO FINAL:" + Valor(linha.saldo.saldoFinal);
}

QString CabecalhoS(const QString& codigo, const QString& tipo) {
    return Repete('*', 12) + " VALIDAÇÃO: " + codigo + " (" + tipo + ") " + Repete('*', 14);
}

QString CabecalhoL(const QString& codigo) {
    return Repete('*', 24) + " VALIDAÇÃO: " + codigo + " (IMPEDITIVO) " + Repete('*', 26);
}

QString CabecalhoD(const QString& codigo, const QString& tipo) {
    return Repete('-', 26) + "VALIDAÇÃO " + codigo + " (" + tipo + ")" + Repete('-', 48);
}

QString CabecalhoW(const QString& codigo, const QString& tipo) {
    return Repete('*', 12) + " VALIDAÇÃO: " + codigo + " (" + tipo + ") " + Repete('*', 28);
}

namespace {

QString NomeDaColuna(Coluna coluna) {
    switch (coluna) {
    case Coluna::SaldoInicial: return "SALDO_INICIAL";
    case Coluna::Credito: return "CREDITO";
    case Coluna::Debito: return "DEBITO";
    case Coluna::SaldoFinal: break;
    case Coluna::CreditoMenosDebito: return "SALDO_FINAL2";
    }
    return "SALDO_FINAL";
}

} // namespace

void ValidaSaldosIdenticos(Caso& caso, const QString& contas, const QString& codigo, const QString& solucao) {
    const std::vector<SaldoDaConta> saldos = caso.saldos.PorConta(Contas(contas));
    if (saldos.empty())
        return;
    const Currency primeiro = saldos.front().saldo.saldoFinal.Abs().Rounded();
    if (std::ranges::all_of(
            saldos, [&](const SaldoDaConta& conta) { return conta.saldo.saldoFinal.Abs().Rounded() == primeiro; }))
        return;
    caso.encontrou = true;
    caso.Escreve({"************ VALIDAÇÃO: " + codigo + " **************",
                  "-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS " + contas + " DEVEM SER IDÊNTICOS"});
    for (const SaldoDaConta& conta : saldos)
        caso.Escreve(conta.balco + "  =>SALDO FINAL= " + Valor(conta.saldo.saldoFinal.Abs()) + ' ' + conta.titulo);
    caso.Escreve({solucao, " "});
}

namespace {

void ValidaColuna(Caso& caso, const QString& contas, const QString& cabecalho, const QString& mensagem, Coluna coluna,
                  bool zerada) {
    const QStringList codigos = Contas(contas);
    const std::vector<SaldoDaConta> saldos = caso.saldos.PorConta(codigos);
    const auto zero = [&](const SaldoDaConta& conta) { return conta.saldo.Da(coluna).Rounded().IsZero(); };
    const bool falha = zerada ? !std::ranges::all_of(saldos, zero)
                              : std::cmp_less(saldos.size(), codigos.size()) ||
                                    std::ranges::any_of(saldos, [&](const SaldoDaConta& conta) {
                                        return conta.saldo.Da(coluna).IsZero();
                                    });
    if (!falha)
        return;
    caso.encontrou = true;
    caso.Escreve({cabecalho, "->" + mensagem + " CONTAS=" + contas});
    for (const SaldoDaConta& conta : saldos)
        caso.Escreve(conta.balco + "  =>" + NomeDaColuna(coluna) + "= " + Valor(conta.saldo.Da(coluna).Abs()) + ' ' +
                     conta.titulo);
    caso.Escreve(" ");
}

} // namespace

void ValidaColunaZerada(Caso& caso, const QString& contas, const QString& cabecalho, const QString& mensagem,
                        Coluna coluna) {
    ValidaColuna(caso, contas, cabecalho, mensagem, coluna, true);
}

void ValidaColunaNaoZerada(Caso& caso, const QString& contas, const QString& cabecalho, const QString& mensagem,
                           Coluna coluna) {
    ValidaColuna(caso, contas, cabecalho, mensagem, coluna, false);
}

void ValidaSomaContas(Caso& caso, const Lado& a, Coluna colunaA, const Lado& b, Coluna colunaB,
                      const QString& cabecalho, const QString& mensagem, const QString& obs) {
    const auto lado = [&](const Lado& contas, Coluna coluna) {
        Currency valor = caso.saldos.DasContas(Contas(contas.contas)).Da(coluna);
        if (!contas.menos.trimmed().isEmpty())
            valor -= caso.saldos.DasContas(Contas(contas.menos)).Da(coluna);
        return valor.Rounded().Abs();
    };
    const Currency valorA = lado(a, colunaA);
    const Currency valorB = lado(b, colunaB);
    if (valorA == valorB)
        return;
    caso.encontrou = true;
    caso.Escreve({cabecalho, !mensagem.isEmpty() ? mensagem
                                                 : "-> MOVIMENTO DE " + NomeDaColuna(colunaA) +
                                                       " DAS SEGUINTES CONTAS " + a.contas + " DEVEM SER IGUAIS AO " +
                                                       NomeDaColuna(colunaB) + " DAS SEGUINTES CONTAS " + b.contas});
    const auto linha = [](const Lado& contas, Coluna coluna, Currency valor) {
        const QString menos = contas.menos.trimmed().isEmpty() ? QString() : " MENOS O SALDO DE " + contas.menos;
        return "->" + contas.contas + menos + " => " + NomeDaColuna(coluna) + '=' + Valor(valor);
    };
    caso.Escreve(
        {linha(a, colunaA, valorA), linha(b, colunaB, valorB), "->DIFERENÇA = " + Valor((valorA - valorB).Abs())});
    if (!obs.isEmpty())
        caso.Escreve(obs);
    caso.Escreve(" ");
}

} // namespace statements::regras
