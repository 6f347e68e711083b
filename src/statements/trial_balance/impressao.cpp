#include "statements/trial_balance/impressao.h"

#include "core/print/print.h"
#include "core/util/text.h"
#include "statements/frame/resolucao_tc.h"
#include "statements/trial_balance/anexo35.h"

namespace statements {
namespace {

Table TabelaDeLinhas(const std::vector<LinhaDoBalancete>& linhas) {
    Table tabela({{"BALCO", FieldType::Text, 21},
                  {"UG", FieldType::Integer},
                  {"CC", FieldType::Text, 4},
                  {"TITCO", FieldType::Text, 90},
                  {"GRUPO", FieldType::Text, 1},
                  {"ISF", FieldType::Text, 1},
                  {"TIPO", FieldType::Text, 1},
                  {"D_C", FieldType::Text, 1},
                  {"SALDO_INICIAL", FieldType::Money},
                  {"DEBIT", FieldType::Money},
                  {"CREDI", FieldType::Money},
                  {"SALDO_FINAL", FieldType::Money},
                  {"SALDO_INICIAL_D", FieldType::Money},
                  {"SALDO_INICIAL_C", FieldType::Money},
                  {"SALDO_FINAL_D", FieldType::Money},
                  {"SALDO_FINAL_C", FieldType::Money},
                  {"SINTETICA", FieldType::Boolean}});
    for (const LinhaDoBalancete& linha : linhas) {
        const Partes inicial = Divide(linha.saldoInicial);
        const Partes final = Divide(linha.saldoFinal);
        tabela.AppendValues({linha.balco, linha.ug, linha.CC(), linha.titulo, linha.grupo, linha.isf, linha.tipo,
                             linha.dc, linha.saldoInicial, linha.debito, linha.credito, linha.saldoFinal,
                             inicial.devedor, inicial.credor, final.devedor, final.credor, linha.tipo == u"S"});
    }
    return tabela;
}

Table TabelaDeDetalhe(const std::vector<LinhaDoDetalhe>& detalhe) {
    Table tabela({{"BALCO", FieldType::Text, 21},
                  {"UG", FieldType::Integer},
                  {"CORRENTE", FieldType::Text, 500},
                  {"SALDO_INICIAL", FieldType::Money},
                  {"DEBIT", FieldType::Money},
                  {"CREDI", FieldType::Money},
                  {"SALDO_FINAL", FieldType::Money}});
    for (const LinhaDoDetalhe& linha : detalhe)
        tabela.AppendValues(
            {linha.balco, linha.ug, linha.corrente, linha.saldoInicial, linha.debito, linha.credito, linha.saldoFinal});
    return tabela;
}

// Entity 0 for the consolidated prints.
int EntidadeDaAssinatura(const TelaDoBalancete& tela) {
    return !tela.empresa.isEmpty() && tela.painelEmpresaVisivel ? SoNumerosComZeros(tela.empresa, 4).toInt() : 0;
}

bool FoiVisualizado(TDM& dm, const VistaDoBalancete* vista) {
    if (vista)
        return true;
    // Kept with its stray bar, as the suite's screen shows it.
    dm.Mensagem("Antes de imprimir clique primeiramente no botão visualizar|!", MessageKind::Information);
    return false;
}

// The closing day of the diary names the closing periods; the pension fund's half-year closings have their own.
QString NomeDoPeriodo(TDM& dm, const TelaDoBalancete& tela) {
    if (tela.empresa.trimmed().isEmpty() || tela.mes < kFinalizacao)
        return tela.nomeDoMes;
    db::Connection& livros = dm.Conexao();
    const bool previdencia =
        livros.Scalar("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :e", {{"e", tela.empresa.trimmed().toInt()}})
            .Text() == u"8";
    const Value fim = livros.Scalar("SELECT FIRST 1 DATA FROM FINAL", {});
    if (fim.IsNull())
        return tela.nomeDoMes;
    const QString dia = fim.Text();
    if (tela.mes == kFinalizacao) {
        if (!previdencia)
            return tela.nomeDoMes;
        const QString mes = dia.mid(3, 2);
        return mes == u"06" ? "1º Semestre" : mes == u"12" ? "2º Semestre" : tela.nomeDoMes;
    }
    return previdencia ? tela.nomeDoMes + '(' + dia + ')' : tela.nomeDoMes + " até " + dia;
}

} // namespace

QString ResolucaoDoPiaui(int ano) {
    if (ano == 2009)
        return "Anexos - Resolução nº 1.804/2008";
    if (ano >= 2010 && ano <= 2012)
        return "Anexos - Resolução nº 905/2009";
    if (ano == 2013)
        return "Anexos - Resolução nº 32/2012";
    if (ano == 2014 || ano == 2015)
        return "Anexos - Resolução nº 9/2014";
    if (ano == 2016)
        return "Anexos - Resolução nº 39/2015";
    if (ano == 2017)
        return "Anexos - Resolução nº 27/2016";
    if (ano >= 2018 && ano <= 2021)
        return QString("Anexos - Instrução Normativa nº %1")
            .arg(ano <= 2019 ? QString("9/%1").arg(ano - 1) : QString("7/%1").arg(ano - 1));
    return "Anexos - Resolução nº 1.605/2007";
}

void ImprimirBalancete(TDM& dm, const VistaDoBalancete* vista, const std::vector<LinhaDoDetalhe>& detalhe,
                       const TelaDoBalancete& tela) {
    const Assinaturas assinaturas = VerificaAssinatura(dm, EntidadeDaAssinatura(tela)).value_or(Assinaturas());
    if (!FoiVisualizado(dm, vista))
        return;
    const bool piaui = dm.EstadoEh("PI");
    QString titulo = dm.EstadoEh("BA") ? "Demonstrativo de Contas do Razão - DCR" : tela.nomeDoTipo;
    if (piaui && vista->escopo == Escopo::Entidade)
        titulo = tela.nomeDoTipo + " - " + tela.nomeDaEmpresa;

    Relatorio relatorio(dm, ":/src/statements/trial_balance/balancete.layout");
    relatorio.Add("Linhas", TabelaDeLinhas(vista->linhas));
    relatorio.Add("Detalhe", TabelaDeDetalhe(detalhe));
    Table legenda({{"EMPRESA", FieldType::Text, 13}, {"NOME", FieldType::Text, 80}});
    for (const EntidadeDaLegenda& entidade : vista->legenda)
        legenda.AppendValues({entidade.empresa, entidade.nome});
    relatorio.Add("Legenda", std::move(legenda));
    Table totais({{"SALDO_INICIAL", FieldType::Money},
                  {"DEBIT", FieldType::Money},
                  {"CREDI", FieldType::Money},
                  {"SALDO_FINAL", FieldType::Money}});
    totais.AppendValues(
        {vista->totais.saldoInicial, vista->totais.debito, vista->totais.credito, vista->totais.saldoFinal});
    relatorio.Add("Totais", std::move(totais));
    relatorio.Set({{"Titulo", titulo},
                   {"Periodo", NomeDoPeriodo(dm, tela)},
                   {"Entidade", tela.painelEmpresaVisivel ? tela.nomeDaEmpresa + " (UG:" + tela.empresa + ')' : ""},
                   {"Resolucao", piaui ? ResolucaoDoPiaui(dm.Exercicio()) : QString()},
                   {"MostraTotais", tela.filtroDeConta.isEmpty()}});
    relatorio.SetAssinaturas(assinaturas);
    ImprimirRelatorioPadrao(dm, relatorio);

    if (dm.EstadoEhMS() && tela.nomeDoMes == u"Acumulado do Ano")
        PreencheAnexo35(dm.Conexao(), *vista, tela.empresa.toInt());
}

void ImprimirBalancetePEAnexo7(TDM& dm, const VistaDoBalancete* vista, const TelaDoBalancete& tela) {
    const Assinaturas assinaturas = VerificaAssinatura(dm, EntidadeDaAssinatura(tela)).value_or(Assinaturas());
    if (!FoiVisualizado(dm, vista))
        return;
    std::vector<LinhaDoBalancete> linhas;
    std::ranges::copy_if(vista->linhas, std::back_inserter(linhas),
                         [&](const LinhaDoBalancete& linha) { return tela.painelEmpresaVisivel || linha.ug == 0; });
    const ResolucaoTC resolucao = Retorna_ResolucaoTC(dm.Exercicio());
    Relatorio relatorio(dm, ":/src/statements/trial_balance/anexo7_pe.layout");
    relatorio.Add("Linhas", TabelaDeLinhas(linhas));
    relatorio.Set(
        {{"AnexoTC", resolucao.anexo}, {"ResolucaoPE", resolucao.texto}, {"NomeEntidade", tela.nomeDaEmpresa}});
    relatorio.SetAssinaturas(assinaturas);
    ImprimirRelatorioPadrao(dm, relatorio);
}

void ImpANX35(TDM& dm, Progress& progress, int empresa, const Assinaturas& assinaturas) {
    const std::optional<VistaDoBalancete> vista =
        AbreVista(dm, progress, {.entidade = empresa, .mes = kAcumulado, .escopo = Escopo::Consolidado});
    Table linhas = PreencheAnexo35(dm.Conexao(), vista.value(), empresa);
    Relatorio relatorio(dm, ":/src/statements/trial_balance/anexo35.layout");
    relatorio.Add("Linhas", std::move(linhas));
    relatorio.SetAssinaturas(assinaturas);
    ImprimirRelatorioPadrao(dm, relatorio);
}

} // namespace statements
