// ECL: the month's stock of fuels and lubricants by product type, opening with the previous month's closing, then
// the month's commitments for fuel and lubricant.

#include "sicom/generation/remessa.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/frota/combustiveis.h"

#include <cmath>
#include <map>

namespace sicom {
namespace {

// Kind (01 fuel, 02 lubricant) and the court's product type.
using Tipo = std::pair<QString, QString>;

struct Movimento {
    qint64 inicial = 0;
    qint64 entrada = 0;
    qint64 saida = 0;
    qint64 final = 0;
};

struct Saldos {
    double inicial = 0;
    double entrada = 0;
    double saida = 0;
    double final = 0;
};

// The stock's balance of the period, by kind and type of product. One call of the suite's procedure.
std::map<Tipo, Saldos> SaldosDoPeriodo(Remessa& remessa, const Period& periodo, Leitura leitura) {
    constexpr char kBalancete[] = R"(
        SELECT P.TIPOPRO, P.TIPOCOMB, P.DISC1, B.SALDO_ANTERIOR, B.ENTRADA, B.SAIDA, B.SALDO_ATUAL
        FROM BALANCETE_COMPRAS(:entidade, :de, :ate, '___.___.___') B
        JOIN CADEST P ON P.CADPRO = B.PRODUTO
        WHERE P.TIPOPRO IN ('C', 'L')
        ORDER BY B.PRODUTO)";
    std::map<Tipo, Saldos> saldos;
    const db::Parameters datas = {{"de", periodo.first}, {"ate", periodo.last}};
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kBalancete, datas))) {
        const QString tipopro = row.Text("TIPOPRO");
        Saldos& saldo = saldos[{TipoDeGasto(tipopro),
                                TipoDoCombustivel(tipopro, row.Text("TIPOCOMB"), row.Text("DISC1"), leitura)}];
        saldo.inicial += row.Real("SALDO_ANTERIOR");
        saldo.entrada += row.Real("ENTRADA");
        saldo.saida += row.Real("SAIDA");
        saldo.final += row.Real("SALDO_ATUAL");
    }
    return saldos;
}

// The month opens with what the months before it computed. December closes on the stock's own final quantity, and
// the difference is booked as consumption or purchase.
Movimento MovimentoDoMes(const std::vector<std::map<Tipo, Saldos>>& meses, const Tipo& tipo) {
    Movimento movimento;
    const int referencia = static_cast<int>(meses.size());
    for (int mes = 1; mes <= referencia; ++mes) {
        const auto doMes = meses[mes - 1].find(tipo);
        const Saldos saldos = doMes == meses[mes - 1].end() ? Saldos() : doMes->second;
        const qint64 carregado = movimento.final;
        movimento.inicial = std::llround(saldos.inicial);
        movimento.entrada = std::llround(saldos.entrada);
        movimento.saida = std::llround(saldos.saida);
        if (mes == referencia && mes != 1)
            movimento.inicial = carregado;
        movimento.final = movimento.inicial + movimento.entrada - movimento.saida;
        if (mes == referencia && mes == 12) {
            const qint64 doEstoque = std::llround(saldos.final);
            if (movimento.final > doEstoque)
                movimento.saida += movimento.final - doEstoque;
            else
                movimento.entrada += doEstoque - movimento.final;
            movimento.final = doEstoque;
        }
    }
    return movimento;
}

struct Lotacao {
    Value orgao;
    Value unidade;
};

// The entity's organ, and the unit of its first cost centre.
Lotacao LotacaoDoEstoque(Remessa& remessa) {
    constexpr char kConsulta[] = R"(
        SELECT O.CODAUDESP AS ORGAO,
               (SELECT FIRST 1 U.CODAUDESP FROM CENTROCUSTO CC
                JOIN TABUNIDADE U ON U.PODER = CC.PODER AND U.ORGAO = CC.ORGAO AND U.UNIDADE = COALESCE(CC.UNIDADE, '00')
                WHERE CC.EMPRESA = O.EMPRESA ORDER BY CC.CODCCUSTO) AS UNIDADE
        FROM TABEMPRESA O WHERE O.EMPRESA = :entidade)";
    db::Rows rows = remessa.conexao.Query(remessa.Sql(kConsulta));
    const db::Row* row = rows.Next();
    return row ? Lotacao{(*row)["ORGAO"], (*row)["UNIDADE"]} : Lotacao{};
}

} // namespace

void GeraECL(Remessa& remessa, Arquivo& arquivo) {
    const std::map<Tipo, Saldos> doAno = SaldosDoPeriodo(remessa, Period::Year(remessa.exercicio), Leitura::Veiculos);
    if (doAno.empty())
        return;
    std::vector<std::map<Tipo, Saldos>> meses;
    for (int mes = 1; mes <= remessa.mes; ++mes)
        meses.push_back(SaldosDoPeriodo(remessa, Period::Month(remessa.exercicio, mes), Leitura::EstoqueDoMes));
    const Lotacao lotacao = LotacaoDoEstoque(remessa);

    arquivo.Preve(doAno.size());
    for (const auto& [tipo, _] : doAno) {
        const Movimento movimento = MovimentoDoMes(meses, tipo);
        // A negative quantity loses its sign, as the court has always received it.
        arquivo.EscreveLinha(10, {
                                     N(2, lotacao.orgao),
                                     N(2, lotacao.unidade),
                                     N(2, tipo.first),
                                     N(2, tipo.second),
                                     N(10, movimento.inicial),
                                     N(10, movimento.entrada),
                                     N(10, 0),
                                     N(10, movimento.saida),
                                     N(10, 0),
                                     N(10, movimento.final),
                                 });
    }
    EscreveEmpenhosDeCombustivel(remessa, arquivo, 29);
}

} // namespace sicom
