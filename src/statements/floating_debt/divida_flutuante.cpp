#include "statements/floating_debt/divida_flutuante.h"

#include "core/configuration.h"
#include "core/document_store.h"
#include "core/util/text.h"
#include "statements/floating_debt/credores.h"
#include "statements/floating_debt/restos_por_ano.h"
#include "statements/frame/impressao.h"
#include "statements/frame/resolucao_tc.h"

namespace statements {
namespace {

constexpr int kTipoPagamento = 4;
constexpr int kUltimoTipoDeAbertura = 2;

struct Linha {
    int grupo;
    QString conta;
    QString ano;
    QString nome1;
    QString nome2;
    Divida divida;
    // Unprocessed commitments that were liquidated leave their group and enter that of the processed ones.
    Currency entrada = {};
    Currency saida = {};
};

struct GrupoDeContas {
    int grupo;
    const char* nome;
    std::vector<Selecao> selecoes;
    bool cancelaNosTiposDeAbertura;
};

Selecao DasContas(const QStringList& contas, const char* isf) {
    return {.contas = contas, .isf = {isf}, .tipos = Ate(33), .janela = Janela::Exercicio};
}

const std::vector<GrupoDeContas> kGruposDeContas{
    {3, "SERVIÇOS DA DÍVIDA A PAGAR", {DasContas({"21251%", "21261%"}, "P"), DasContas({"21893%"}, "F")}, true},
    {4, "DEPÓSITOS E CONSIGNAÇÕES", {DasContas({"2188%"}, "F")}, false},
};

Table TabelaDaDivida() {
    std::vector<Field> campos{{"GRUPO", FieldType::Integer},
                              {"BALCO", FieldType::Text, 21},
                              {"EXERCICIO", FieldType::Text, 4},
                              {"NOME1", FieldType::Text, 60},
                              {"NOME2", FieldType::Text, 60}};
    for (const char* valor : {"INICIO", "INSCR", "PAGO", "CANC", "TRANSI", "TRANSP", "BAIXA", "SALDO"})
        campos.push_back({valor, FieldType::Money});
    return Table(campos);
}

void IncluirLinha(Table& linhas, const Linha& linha) {
    const auto& [inicio, inscrito, pago, cancelado] = linha.divida;
    const Currency baixa = pago + cancelado;
    linhas.AppendValues({linha.grupo, linha.conta, SeVazio(linha.ano, "0000"), linha.nome1, linha.nome2, inicio,
                         inscrito, pago, cancelado, linha.entrada, linha.saida, baixa,
                         inicio + inscrito - baixa + linha.entrada - linha.saida});
}

void IncluiRestos(Table& linhas, const Contexto& contexto, EmpenhosAPagar& aPagar) {
    for (const auto& [ano, restos] : LeRestosPorAno(contexto, aPagar)) {
        const QString titulo = "EXERCÍCIO " + ano;
        for (const Linha& linha :
             {Linha{1, "3211", ano, "RESTOS A PAGAR - PROCESSADOS", titulo, restos.processados, restos.liquidados},
              Linha{2,
                    "3211",
                    ano,
                    "RESTOS A PAGAR - NÃO PROCESSADOS",
                    titulo,
                    restos.naoProcessados,
                    {},
                    restos.liquidados}}) {
            const auto& [inicio, inscrito, pago, cancelado] = linha.divida;
            if ((inicio + inscrito + pago + cancelado + restos.liquidados).IsPositive())
                IncluirLinha(linhas, linha);
        }
    }
}

void Acumula(Divida& divida, const Movimento& movimento, const GrupoDeContas& grupo) {
    if (movimento.dia == Dia::Abertura) {
        divida.inicio += SaldoCredor(movimento);
        return;
    }
    divida.inscrito += movimento.creditos;
    if (movimento.tipo == kTipoPagamento)
        divida.pago += movimento.debitos;
    else if (grupo.cancelaNosTiposDeAbertura || movimento.tipo > kUltimoTipoDeAbertura)
        divida.cancelado += movimento.debitos;
}

void IncluiContas(Table& linhas, const Contexto& contexto, const Razao& razao, const GrupoDeContas& grupo) {
    std::map<Nivel, Divida> contas;
    for (const Selecao& selecao : grupo.selecoes) {
        for (const Movimento* movimento : razao.Movimentos(selecao))
            Acumula(contas[{movimento->conta, movimento->noPlano->titulo}], *movimento, grupo);
    }
    for (const auto& [conta, divida] : contas)
        IncluirLinha(linhas,
                     {grupo.grupo, conta.codigo, QString::number(contexto.exercicio), grupo.nome, conta.nome, divida});
}

} // namespace

DividaFlutuante TdmPCASPBALFLUT17N::Carregar() const {
    const Contexto contexto = MontaContexto(ambiente_, parametros_);
    Table linhas = TabelaDaDivida();
    EmpenhosAPagar proprios;
    IncluiRestos(linhas, contexto, opcoes_.aPagar ? *opcoes_.aPagar : proprios);

    const Razao razao(contexto, kContasComCredor,
                      opcoes_.detalhaCredores ? std::vector{Detalhe::Credor} : std::vector<Detalhe>());
    for (const GrupoDeContas& grupo : kGruposDeContas)
        IncluiContas(linhas, contexto, razao, grupo);
    linhas.Sort({"GRUPO", "EXERCICIO"});
    return {linhas, opcoes_.detalhaCredores ? QuadroDeCredores(contexto, razao) : TabelaDeCredores()};
}

Table TdmPCASPBALFLUT17N::Credores() const {
    const Contexto contexto = MontaContexto(ambiente_, parametros_);
    return QuadroDeCredores(contexto, Razao(contexto, kContasComCredor, {Detalhe::Credor}));
}

void TdmPCASPBALFLUT17N::Imprimir(const DividaFlutuante& divida) const {
    TDM& dm = ambiente_.dm;
    Relatorio relatorio =
        RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::DividaFlutuante,
                                 dm.EstadoEh("PE") ? ":/src/statements/floating_debt/divida_flutuante_pe.layout"
                                                   : ":/src/statements/floating_debt/divida_flutuante.layout");
    relatorio.Add("Linhas", divida.linhas);
    relatorio.Add("Credores", divida.credores);
    const ResolucaoTC resolucao = Retorna_ResolucaoTC(ambiente_.exercicio);
    relatorio.Set({{"Tipo", parametros_.descTipoBalanco},
                   {"CabecalhoZUVA", opcoes_.cabecalhoZUVA},
                   {"CabecalhoTCEPE", opcoes_.cabecalhoTCEPE},
                   {"AnexoTC", resolucao.anexo},
                   {"Resolucao", resolucao.texto}});
    CarregarLayoutPadrao(dm, "dmPCASPBALFLUT17N", relatorio);

    if (dm.Cliente().estado.toUpper() == u"RN" && ambiente_.exercicio >= 2016 && opcoes_.diarioFechado)
        SAVE_XML_DB(dm.Conexao(), divida.linhas, dm.Config().Arquivo(Pasta::Documentos, "BDF_ANEXO17.XML"));
    ImprimirRelatorioPadrao(dm, relatorio);
}

void TdmPCASPBALFLUT17N::ImprimirBGMS(const Table& depositos) const {
    Relatorio relatorio(ambiente_.dm, ":/src/statements/floating_debt/depositos.layout");
    relatorio.Add("Linhas", depositos);
    relatorio.Set({{"Periodo", parametros_.Periodo()}, {"Tipo", parametros_.descTipoBalanco}});
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
