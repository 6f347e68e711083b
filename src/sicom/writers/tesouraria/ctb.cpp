// CTB: the balances and the month's movement of every bank and cash account, as the court identifies it, and by
// source of funds; then the cash, bank and investment balances of each unit at the year's start and the month's end.

#include "core/util/text.h"
#include "sicom/writers/comum/conta_bancaria.h"
#include "sicom/writers/escritores.h"

#include <map>

namespace sicom {
namespace {

const QString kNaManutencao = "Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e ";

const Verificacao kSemAgencia{"M.CTB.0001", "Campo \"Agência\" Inválido",
                              "Campo \"Agência\" do TCE não pode ser vazio para a Conta Bancária %1",
                              kNaManutencao + "informe"};
const Verificacao kSemConta{"M.CTB.0002", "Campo \"Conta Corrente\" Inválido",
                            "Campo \"Conta Corrente\" do TCE não pode ser vazio para a Conta Bancária %1",
                            kNaManutencao + "informe"};
const Verificacao kSemDigito{"M.CTB.0003", "Campo \"Digito da Conta Corrente\" Inválido",
                             "Campo \"Digito da Conta Corrente\" do TCE não pode ser vazio para a Conta Bancária %1",
                             kNaManutencao + "informe"};
const Verificacao kSemUnidade{"M.CTB.0004", "Campo \"Unidade Executora\" Inválido",
                              "Campo \"Unidade Executora\" da Conta Bancária %1 não pode ser vazio",
                              kNaManutencao + "informe"};
// The court's wording says "empty" of a negative balance; users search the log by it.
const Verificacao kInicialNegativo{"M.CTB.0005", "Campo \"Saldo Inicial\" Inválido",
                                   "Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária %1-%2",
                                   kNaManutencao + "efetue o devido ajuste", TipoErro::Advertencia};
const Verificacao kFinalNegativo{"M.CTB.0006", "Campo \"Saldo Final\" Inválido",
                                 "Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária %1-%2",
                                 kNaManutencao + "efetue o devido ajuste", TipoErro::Advertencia};
const Verificacao kInicialDaFonte{"M.CTB.0008", "Campo \"Saldo Inicial\" Inválido",
                                  "Saldo Inicial não pode ser negativo - Conta Bancária %1-%2 fonte: %3",
                                  kNaManutencao + "informe", TipoErro::Advertencia};
const Verificacao kFinalDaFonte{"M.CTB.0009", "Campo \"Saldo Final\" Inválido",
                                "Saldo Final não pode ser negativo - Conta Bancária %1-%2 fonte: %3",
                                kNaManutencao + "informe", TipoErro::Advertencia};

constexpr char kContasSemCodigos[] = R"(
    SELECT CONTA, AGENCIA_XML, CONTA_XML, DV_CONTA_XML, CODLOCC FROM DESCON
    WHERE EMPRESA = :entidade AND BALCO NOT LIKE '3111%'
    ORDER BY CONTA)";

constexpr char kDetalhes[] = R"(
    SELECT A.CONTA, A.CONTAD, A.BALCO_TCE, A.FONGRUPO, A.FONCODIGO, A.VINGRUPO, A.SALDOINICIAL,
           B.BANCO, COALESCE(B.AGENCIA_XML, '0') AS AGENCIA, COALESCE(B.CONTA_XML, '0') AS CONTA_XML,
           COALESCE(B.DV_CONTA_XML, '-1') AS DIGITO, B.CODLOCC, B.DATA_ENCERRA,
           COALESCE(C.CODAUDESP, 0) AS ORGAO, COALESCE(D.CODAUDESP, 0) AS UNIDADE, D.CODLO AS COM_UNIDADE,
           D.CODAUDESP AS UNIDADE_DO_SALDO
    FROM DESCON_DETALHE A
    JOIN DESCON B ON B.CONTA = A.CONTA
    JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA
    LEFT JOIN TABUNIDADE D ON D.CODLO = B.CODLOCC
    WHERE B.EMPRESA = :entidade
    ORDER BY A.CONTA, A.CONTAD)";

// Movements of the 1st of January are the opening balances, never an inflow. Discounts that the bank keeps
// ("DESCON" cheques, "RECEITA DESC..." entries) stay out of the month's figures, not out of the year's opening.
constexpr char kMovimentos[] = R"(
    SELECT X.CONTA, X.CONTAD,
           SUM(CASE WHEN X.CONTA_SE = 1 AND X.MES < :mes THEN X.CREDI - X.DEBIT ELSE 0 END) AS ANTES,
           SUM(CASE WHEN X.DO_MES = 1
                    THEN (CASE WHEN X.CREDI > 0 THEN X.CREDI ELSE 0 END) - (CASE WHEN X.DEBIT < 0 THEN X.DEBIT ELSE 0 END)
                    ELSE 0 END) AS ENTRADA,
           SUM(CASE WHEN X.DO_MES = 1
                    THEN (CASE WHEN X.DEBIT > 0 THEN X.DEBIT ELSE 0 END) - (CASE WHEN X.CREDI < 0 THEN X.CREDI ELSE 0 END)
                    ELSE 0 END) AS SAIDA,
           SUM(CASE WHEN X.DO_MES = 1 AND (X.DEBIT < 0 OR X.CREDI > 0) THEN X.CREDI - X.DEBIT ELSE 0 END)
               AS ENTRADA_DA_FONTE,
           SUM(CASE WHEN X.DO_MES = 1 AND (X.DEBIT > 0 OR X.CREDI < 0) THEN X.DEBIT - X.CREDI ELSE 0 END)
               AS SAIDA_DA_FONTE,
           SUM(CASE WHEN X.CONTA_SE = 1 THEN X.CREDI - X.DEBIT ELSE 0 END) AS FINAL,
           SUM(X.CONTA_SE) AS CONTADOS,
           SUM(CASE WHEN X.CONTA_SE = 1 AND X.DTLAN = :inicio_do_ano THEN 1 ELSE 0 END) AS CONTADOS_NA_ABERTURA,
           SUM(CASE WHEN X.DTLAN = :inicio_do_ano THEN X.CREDI - X.DEBIT ELSE 0 END) AS ABERTURA,
           SUM(CASE WHEN X.DTLAN = :inicio_do_ano THEN 1 ELSE 0 END) AS NA_ABERTURA
    FROM (SELECT CONTA, CONTAD, DTLAN, CREDI, DEBIT, EXTRACT(MONTH FROM DTLAN) AS MES, CONTA_SE,
                 CASE WHEN CONTA_SE = 1 AND EXTRACT(MONTH FROM DTLAN) = :mes AND DTLAN > :inicio_do_ano THEN 1 ELSE 0
                 END AS DO_MES
          FROM (SELECT CONTA, CONTAD, DTLAN, CREDI, DEBIT,
                       CASE WHEN COALESCE(CHEQN, '-1') NOT LIKE '%DESCON%'
                                 AND UPPER(COALESCE(NOME, 'A')) NOT LIKE 'RECEITA DESC%' THEN 1 ELSE 0 END AS CONTA_SE
                FROM ORDCAI
                WHERE EXTRACT(MONTH FROM DTLAN) <= :mes)) X
    GROUP BY X.CONTA, X.CONTAD)";

constexpr char kUnidades[] = "SELECT CODLO, CODAUDESP FROM TABUNIDADE ORDER BY CODLO";

// What the month did to one detail: an account's part in one source of funds.
struct Movimento {
    Currency antes;
    Currency entrada;
    Currency saida;
    Currency entradaDaFonte;
    Currency saidaDaFonte;
    Currency final;
    bool contado = false;     // Has a movement that counts, up to the month.
    bool temAbertura = false; // Has a counted movement of the 1st of January.
    Currency abertura;        // Every movement of the 1st of January.
    bool naAbertura = false;
};

enum class Classe { Caixa, Banco, Aplicacao };

struct Detalhe {
    QString conta;
    int contad = 0;
    QString balcoTce;
    QString fonte;
    Currency saldoInicial;
    Value orgao;
    Value unidade;
    bool comUnidade = false;
    bool aberta = false; // On the month's last day.
    QString codlocc;
    ContaBancaria contaTce;
    Movimento movimento;
    bool movimentado = false;

    Classe GetClasse() const {
        if (balcoTce.startsWith("1111101"))
            return Classe::Caixa;
        if (balcoTce.startsWith("114") || balcoTce.startsWith("1111150"))
            return Classe::Aplicacao;
        return Classe::Banco;
    }
};

// The court's account: organ, unit and the five values of the bank-account rule.
struct Chave {
    Value orgao;
    Value unidade;
    ContaBancaria conta;

    friend bool operator<(const Chave& a, const Chave& b) {
        return std::tie(a.orgao, a.unidade, a.conta) < std::tie(b.orgao, b.unidade, b.conta);
    }
};

// A missing check digit is held as -1, and written as a blank.
Campo CamposDaConta(const Chave& chave) {
    ContaBancaria conta = chave.conta;
    conta.digito.replace("-1", "");
    return Junta({N(2, chave.orgao), N(2, chave.unidade), conta.Campos()});
}

std::vector<Detalhe> CarregaDetalhes(Remessa& remessa) {
    const QDate ultimoDia = remessa.periodo.last;
    std::vector<Detalhe> detalhes = remessa.Carrega(kDetalhes, [&](const db::Row& row) {
        const QDate encerrada = row.Date("DATA_ENCERRA");
        return Detalhe{
            .conta = row.Text("CONTA"),
            .contad = row.Int("CONTAD"),
            .balcoTce = row.Text("BALCO_TCE"),
            .fonte = row.Text("FONGRUPO") + row.Text("FONCODIGO") + row.Text("VINGRUPO"),
            .saldoInicial = row.Money("SALDOINICIAL"),
            .orgao = row["ORGAO"],
            .unidade = row["UNIDADE"],
            .comUnidade = !row.IsNull("COM_UNIDADE"),
            .aberta = !encerrada.isValid() || encerrada > ultimoDia,
            .codlocc = row.Text("CODLOCC"),
            .contaTce = ContaParaOTCE(row.Text("BALCO_TCE"), {row.Text("BANCO"), row.Text("AGENCIA"),
                                                              row.Text("CONTA_XML"), row.Text("DIGITO")}),
        };
    });
    std::map<std::pair<QString, int>, Detalhe*> porChave;
    for (Detalhe& detalhe : detalhes)
        porChave[{detalhe.conta, detalhe.contad}] = &detalhe;

    const QDate inicioDoAno(remessa.exercicio, 1, 1);
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kMovimentos, {{"inicio_do_ano", inicioDoAno}}))) {
        const auto achado = porChave.find({row.Text("CONTA"), row.Int("CONTAD")});
        if (achado == porChave.end())
            continue;
        Detalhe& detalhe = *achado->second;
        detalhe.movimentado = true;
        detalhe.movimento = {.antes = row.Money("ANTES"),
                             .entrada = row.Money("ENTRADA"),
                             .saida = row.Money("SAIDA"),
                             .entradaDaFonte = row.Money("ENTRADA_DA_FONTE"),
                             .saidaDaFonte = row.Money("SAIDA_DA_FONTE"),
                             .final = row.Money("FINAL"),
                             .contado = row.Int("CONTADOS") > 0,
                             .temAbertura = row.Int("CONTADOS_NA_ABERTURA") > 0,
                             .abertura = row.Money("ABERTURA"),
                             .naAbertura = row.Int("NA_ABERTURA") > 0};
    }
    return detalhes;
}

struct Saldos {
    Currency inicial;
    Currency entrada;
    Currency saida;
    Currency final;

    Saldos& operator+=(const Saldos& outros) {
        inicial += outros.inicial;
        entrada += outros.entrada;
        saida += outros.saida;
        final += outros.final;
        return *this;
    }
};

struct ContaNoTCE {
    Saldos saldos;
    std::map<QString, Saldos> porFonte;
};

// In January the opening is what the details were opened with; later it is what moved before the month.
std::map<Chave, ContaNoTCE> PorConta(const std::vector<Detalhe>& detalhes, int mes) {
    std::map<Chave, ContaNoTCE> contas;
    for (const Detalhe& detalhe : detalhes) {
        if (!detalhe.comUnidade || !detalhe.aberta)
            continue;
        const Movimento& m = detalhe.movimento;
        contas[{detalhe.orgao, detalhe.unidade, detalhe.contaTce}].saldos +=
            {mes == 1 ? detalhe.saldoInicial : m.antes, m.entrada, m.saida, m.final};
    }
    // By source, only what moved, and with no regard to the account's closing. A detail counts its opening balance
    // once however many movements it has on the 1st of January.
    for (const Detalhe& detalhe : detalhes) {
        const Movimento& m = detalhe.movimento;
        if (!detalhe.comUnidade || !m.contado)
            continue;
        const auto conta = contas.find({detalhe.orgao, detalhe.unidade, detalhe.contaTce});
        if (conta == contas.end())
            continue;
        const Currency inicial = mes == 1 ? (m.temAbertura ? detalhe.saldoInicial : Currency()) : m.antes;
        conta->second.porFonte[detalhe.fonte] += {inicial, m.entradaDaFonte, m.saidaDaFonte, m.final};
    }
    return contas;
}

struct SaldosDaUnidade {
    std::array<Currency, 3> inicio;
    std::array<Currency, 3> fim;

    void Soma(const Detalhe& detalhe) {
        const auto classe = static_cast<std::size_t>(detalhe.GetClasse());
        inicio[classe] += detalhe.movimento.abertura;
        fim[classe] += detalhe.movimento.final;
    }
    Campo Campos() const {
        return Junta(
            {V(13, inicio[0]), V(13, inicio[1]), V(13, inicio[2]), V(13, fim[0]), V(13, fim[1]), V(13, fim[2])});
    }
};

struct Unidade {
    SaldosDaUnidade saldos;
    std::map<QString, SaldosDaUnidade> porFonte;
};

void VerificaCadastro(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kContasSemCodigos))) {
        const QString conta = row.Text("CONTA");
        if (EmBranco(row.Text("AGENCIA_XML")))
            arquivo.RegistraErro(kSemAgencia, {conta});
        if (EmBranco(row.Text("CONTA_XML")))
            arquivo.RegistraErro(kSemConta, {conta});
        if (EmBranco(row.Text("DV_CONTA_XML")))
            arquivo.RegistraErro(kSemDigito, {conta});
        if (EmBranco(row.Text("CODLOCC")))
            arquivo.RegistraErro(kSemUnidade, {conta});
    }
}

void EscreveContas(Arquivo& arquivo, const std::map<Chave, ContaNoTCE>& contas) {
    for (const auto& [chave, conta] : contas) {
        const QString numero = chave.conta.conta;
        const QString digito = chave.conta.digito;
        if (conta.saldos.inicial.Rounded().IsNegative())
            arquivo.RegistraErro(kInicialNegativo, {numero, digito});
        if (conta.saldos.final.Rounded().IsNegative())
            arquivo.RegistraErro(kFinalNegativo, {numero, digito});
        const Saldos& s = conta.saldos;
        arquivo.EscreveLinha(10, {CamposDaConta(chave), V(13, s.inicial), V(13, s.entrada), V(13, s.saida),
                                  V(13, s.final), Brancos(10)});
        for (const auto& [fonte, f] : conta.porFonte) {
            const QString legivel = fonte.left(1) + "." + fonte.mid(1, 2) + "." + fonte.mid(3);
            if (f.inicial.Rounded().IsNegative())
                arquivo.RegistraErro(kInicialDaFonte, {numero, digito, legivel});
            if (f.final.Rounded().IsNegative())
                arquivo.RegistraErro(kFinalDaFonte, {numero, digito, legivel});
            arquivo.EscreveLinha(11, {CamposDaConta(chave), N(6, fonte), V(13, f.inicial), V(13, f.entrada),
                                      V(13, f.saida), V(17, f.final)});
        }
    }
}

void EscreveUnidades(Remessa& remessa, Arquivo& arquivo, const std::vector<Detalhe>& detalhes) {
    std::map<QString, Value> codigos;
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kUnidades)))
        codigos[row.Text("CODLO")] = row["CODAUDESP"];
    std::map<std::pair<Value, QString>, Unidade> unidades;
    for (const Detalhe& detalhe : detalhes) {
        if (!detalhe.movimento.contado && !detalhe.movimento.naAbertura)
            continue;
        Unidade& unidade = unidades[{detalhe.orgao, detalhe.codlocc}];
        unidade.saldos.Soma(detalhe);
        unidade.porFonte[detalhe.fonte].Soma(detalhe);
    }
    for (const auto& [chave, unidade] : unidades) {
        const auto codigo = codigos.find(chave.second);
        const Value codigoTce = codigo == codigos.end() ? Value(0) : codigo->second;
        arquivo.EscreveLinha(90, {N(2, chave.first), N(2, codigoTce), unidade.saldos.Campos(), Brancos(6)});
        for (const auto& [fonte, saldos] : unidade.porFonte)
            arquivo.EscreveLinha(91, {N(2, chave.first), N(2, codigoTce), N(6, fonte), saldos.Campos()});
    }
}

} // namespace

void GeraCTB(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<Detalhe> detalhes = CarregaDetalhes(remessa);
    const std::map<Chave, ContaNoTCE> contas = PorConta(detalhes, remessa.mes);
    if (contas.empty())
        return;
    VerificaCadastro(remessa, arquivo);
    arquivo.Preve(detalhes.size());
    EscreveContas(arquivo, contas);
    EscreveUnidades(remessa, arquivo, detalhes);
}

} // namespace sicom
