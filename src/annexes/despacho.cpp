#include "annexes/despacho.h"

#include "annexes/avulsos/avulsos.h"
#include "annexes/mensais/mensais.h"
#include "annexes/prestacao/balancete_de_verificacao.h"
#include "annexes/prestacao/balancete_financeiro.h"
#include "annexes/prestacao/comparativo_bimestral.h"
#include "annexes/prestacao/contribuicoes.h"
#include "annexes/prestacao/licitacoes.h"
#include "annexes/prestacao/mensais.h"
#include "annexes/prestacao/subanexos.h"
#include "annexes/resolucao88/resolucao88.h"
#include "core/dm.h"
#include "core/version.h"
#include "platform/base/progress.h"
#include "platform/values/dates.h"

namespace annexes {
namespace {

// The outside systems in which some reports of the lists are printed.
constexpr auto kSistemaDePessoal = "Sistema de Recursos Humanos";
constexpr auto kSiglaDePessoal = "RH";
constexpr auto kModuloFiscal = "Módulo de Responsabilidade Fiscal";
constexpr auto kModuloBancario = "Tesouraria";

QString MensagemDePessoal() {
    return QString("Este Relatório esta disponivel no %1!\nImpressão Cancelada!").arg(kSistemaDePessoal);
}

QString MensagemFiscal() {
    return QString("Este Relatório está disponível no %1.\nAcesse: Relatórios >> RREO >> Anexo I - Balanço "
                   "Orçamentário.\nImpressão Cancelada!")
        .arg(kModuloFiscal);
}

QString CaminhoDaConciliacao() {
    return QString("Para imprimir a Conciliação Bancária acesse o módulo %1 >> Conta Corrente >> Conciliação Bancária")
        .arg(kModuloBancario);
}

const QString kResolucao88 =
    "À partir de agora, este relatório deverá ser impresso através da aba \"Resolução 88/2018\" acima.";
const QString kEmAnalise = "Em análise no desenvolvimento. No momento, este deve ser feito manualmente.";

// The accountability list: items that the personnel system prints, and the report of another module.
LinhaDoDespacho Pessoal(int indice, const QString& texto) {
    return {Aba::Anexos,
            indice,
            texto,
            true,
            true,
            false,
            false,
            false,
            Variante::Nenhuma,
            Acao::Aviso(MensagemDePessoal())};
}

// A sub-annex of the accountability list that the books hold.
LinhaDoDespacho Prestacao(int indice, const QString& texto, Subanexo subanexo) {
    return {.aba = Aba::Anexos,
            .indice = indice,
            .texto = texto,
            .acao = Acao::Imprime(
                [subanexo](TDM& dm, const Contexto& contexto) { ImprimeSubanexo(dm, contexto, subanexo); })};
}

LinhaDoDespacho Digitado(int indice, const QString& texto, Subanexo subanexo) {
    LinhaDoDespacho linha = Prestacao(indice, texto, subanexo);
    linha.digitacao = true;
    return linha;
}

LinhaDoDespacho Mensal(int indice, const QString& texto, Impressao impressao, Variante variante = Variante::Mensal) {
    return {.aba = Aba::Balancetes,
            .indice = indice,
            .texto = texto,
            .variante = variante,
            .acao = impressao ? Acao::Imprime(std::move(impressao)) : Acao::Pendente()};
}

LinhaDoDespacho Resolucao(int indice, const QString& texto, bool desabilitado = false) {
    return {.aba = Aba::Resolucao88,
            .indice = indice,
            .texto = texto,
            .desabilitado = desabilitado,
            .acao = desabilitado ? Acao::Aviso(kEmAnalise, TituloDoPrograma()) : Acao::Pendente()};
}

LinhaDoDespacho Resolucao(int indice, const QString& texto, Acao acao) {
    return {.aba = Aba::Resolucao88, .indice = indice, .texto = texto, .acao = std::move(acao)};
}

std::vector<LinhaDoDespacho> Linhas() {
    std::vector<LinhaDoDespacho> linhas = {
        Prestacao(0, "ANEXO I - Cadastro dos Responsáveis", Subanexo::I),
        {.aba = Aba::Anexos,
         .indice = 1,
         .texto = "ANEXO II - Balancete de Verificação do Sistema Financeiro",
         .variante = Variante::Tipo,
         .acao = Acao::Imprime(ImprimeBalanceteDoSistemaFinanceiro)},
        {.aba = Aba::Anexos,
         .indice = 2,
         .texto = "ANEXO III - Balancete de Verificação do Sistema Orçamentário",
         .variante = Variante::Tipo,
         .acao = Acao::Imprime(ImprimeBalanceteDoSistemaOrcamentario)},
        Prestacao(3, "ANEXO IV - Demonstrativo das Ocorrências Mensais relativas aos repasses Concedidos",
                  Subanexo::IV),
        Prestacao(4, "ANEXO V - Demonstrativo Analítico dos Repasses Recebidos", Subanexo::V),
        Prestacao(5,
                  "ANEXO VI - Demonstrativo Analítico das ocorrências Mensais Relativas às Receitas e Despesas "
                  "Extraorçamentárias",
                  Subanexo::VI),
        {.aba = Aba::Anexos,
         .indice = 6,
         .texto = "ANEXO VII - Demonstrativo Analítico das Ocorrências Mensais Relativas às Contrib. Previd. ao Regime "
                  "Próprio de Previd. Social (RPPS)",
         .digitacao = true,
         .habilitaDataFinal = true,
         .variante = Variante::DataFinalComoAssinatura,
         .acao = Acao::Imprime(ImprimeContribuicoesAoRegimeProprio)},
        {.aba = Aba::Anexos,
         .indice = 7,
         .texto = "ANEXO VIII - Demonstrativo Analítico das Ocorrências Mensais Relat. às Contrib. Previd. ao Reg. "
                  "Geral de Previd. Social (RGPS – INSS)",
         .digitacao = true,
         .habilitaDataFinal = true,
         .acao = Acao::Imprime(ImprimeContribuicoesAoRegimeGeral)},
        Prestacao(8, "ANEXO IX - Demonstrativo Analítico das Ocorrências Mensais Relativas a Adiantamentos Concedidos",
                  Subanexo::IX),
        Prestacao(9, "ANEXO X - Demonstrativo Analítico das Ocorrências Mensais Relativas a Diárias Concedidas",
                  Subanexo::X),
        Pessoal(10, "ANEXO XI - Demonstrativo Analítico do Lotacionograma"),
        Pessoal(11, "ANEXO XII - Demonstrativo Analítico das Ocorrências Mensais Relativas ao Pessoal Admitido"),
        Pessoal(12, "ANEXO XIII - Demonstrativo Analítico das Ocorrências Mensais Relativas ao Pessoal "
                    "Exonerado/Demitido"),
        Pessoal(13, "ANEXO XV - Demonstrativo Analítico das Ocorrências Mensais Relativas aos Concursos Públicos para "
                    "Admissão de Pessoal"),
        {.aba = Aba::Anexos,
         .indice = 14,
         .texto = "SUBANEXO I - Demonstrativo/Planilha dos Contratos com Vigência Ultrapassando o Exercício Financeiro",
         .desabilitado = true,
         .acao = Acao::Aviso(kResolucao88, TituloDoPrograma())},
        {.aba = Aba::Anexos,
         .indice = 15,
         .texto = "ANEXO XVII - Demonstrativo/Contrato/Instrumentos Hábeis/Provenientes de Processo Licitatório",
         .acao = Acao::Seleciona(kSelecaoDeContratos, ImprimeLicitacoes)},
        Prestacao(16, "ANEXO XVIII - Demonstrativo/Contratos/Termos Aditivos", Subanexo::XVIII),
        Prestacao(17, "ANEXO XIX - Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações Contratuais",
                  Subanexo::XIX),
        Prestacao(18, "ANEXO XX - Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios", Subanexo::XX),
        Prestacao(19, "ANEXO XXI - Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações de Convênios",
                  Subanexo::XXI),
        Prestacao(20,
                  "ANEXO XXII - Demonstrativo Analítico das Ocorrências Mensais Relativas a Transferências de "
                  "Convênios Recebidas e Concedidas",
                  Subanexo::XXII),
        Digitado(21,
                 "ANEXO XXIV - Demonstrativo Analítico das Ocorrências Mensais Relativas a Benefícios Fiscais "
                 "Concedidos",
                 Subanexo::XXIV),
        Digitado(22, "ANEXO XXV - Demonstrativo Analítico do Cadastro de Beneficiários de Benefícios Fiscais",
                 Subanexo::XXV),
        Prestacao(23,
                  "ANEXO XXVI - Demonstrativo Analítico das Ocorrências Mensais Relativas a Bens Móveis e Imóveis "
                  "Adquiridos",
                  Subanexo::XXVI),
        Prestacao(24,
                  "ANEXO XXVII - Demonstrativo Analítico das Ocorrências Mensais Relativas a bens Móveis e Imóveis "
                  "Baixados",
                  Subanexo::XXVII),
        Prestacao(25, "ANEXO XXVIII - Demonstrativo Analítico das Contas Bancárias", Subanexo::XXVIII),
        Digitado(26, "ANEXO XXIX - Demonstrativo dos Processos de Tomadas de Contas Especiais Iniciados no mês",
                 Subanexo::XXIX),
        Digitado(27, "ANEXO XXX - Demonstrativo dos Processos de Tomadas de Contas Especiais Concluídos no mês",
                 Subanexo::XXX),
        Digitado(28,
                 "ANEXO XXXI - Demonstrativo Analítico das Ocorrências Mensais Relativas às Origens dos Recursos "
                 "Previdenciários",
                 Subanexo::XXXI),
        Digitado(29, "ANEXO XXXII - Demonstrativo Analítico da Utilização dos recursos", Subanexo::XXXII),
        Digitado(30,
                 "ANEXO XXXIII - Demonstrativo do Valor Total da Remuneração Utilizada como base de Cálculo da "
                 "Contribuição Previdenciária",
                 Subanexo::XXXIII),
        Digitado(31, "ANEXO XXXIV - Demonstrativo das Alíquotas de Contribuição ao RPPS", Subanexo::XXXIV),
        Pessoal(32,
                "ANEXO XXXV - Demonstrativo dos Benefícios Previd. Custeados pelo RPPS (Termo da Avaliação Atuarial "
                "e da Lei da Previdência)"),
        Pessoal(33, "ANEXO XXXVI - Demonstrativo Analítico dos Aposentados e Pensionistas do RPPS"),
        Pessoal(34, "ANEXO XXXVII - Demonstrativo dos Processos de Concessão de Benefícios pelo RPPS, cujos Benef. com "
                    "Tempo de Serv. Certif. pelo RGPS"),
        Pessoal(35, "ANEXO XXXVIII - Demonstrativo Analítico dos Beneficiários do Salário família e Auxílio Reclusão "
                    "pelo RPPS"),
        Pessoal(36, "ANEXO XXXIX - Demonstrativo Analítico dos Servidores Vinculados ao RPPS: Cedidos, Licenciados e "
                    "Afastados"),
        Pessoal(37, "ANEXO XL - Demonstrativo da Remuneração, Proventos e Pensões dos Segurados Vinculados ao RPPS no "
                    "Exercício Anterior"),
        {.aba = Aba::Anexos,
         .indice = 38,
         .texto = QString("ANEXO XII (LEI 4320/64) - Balancete Orçamentário (%1)").arg(kModuloFiscal),
         .desabilitado = true,
         .acao = Acao::Aviso(MensagemFiscal())},
        {.aba = Aba::Anexos,
         .indice = 39,
         .texto = "Comparativo da Receita Orçada e a Receita Arrecadada - Por Bimestre",
         .acao = Acao::Imprime(ImprimeComparativoBimestral)},

        Mensal(0, "ANEXO I - Balancete Financeiro", ImprimeBalanceteFinanceiroDoMes),
        {.aba = Aba::Balancetes,
         .indice = 1,
         .texto = QString("ANEXO II - Conciliação Bancária (Módulo %1)").arg(kModuloBancario),
         .desabilitado = true,
         .acao = Acao::Aviso(CaminhoDaConciliacao() + ".\nImpressão Cancelada!")},
        Mensal(2, "ANEXO III - Comparativo da Receita Orçada com a Arrecadada", ImprimeReceitaOrcadaEArrecadada,
               Variante::MensalDoGrupo),
        Mensal(3, "ANEXO IV - Comparativo da Despesa Autorizada com a Realizada", ImprimeDespesaAutorizadaERealizada),
        Mensal(4, "ANEXO V - Relação de Empenhos Emitidos", ImprimeEmpenhosEmitidos),
        Mensal(5, "ANEXO VI - Relação dos Empenhos Pagos", ImprimeEmpenhosPagos),
        Mensal(6, "ANEXO VII - Relação dos Empenhos a Pagar no Ano", ImprimeEmpenhosAPagar),
        {.aba = Aba::Balancetes,
         .indice = 7,
         .texto = "ANEXO VIII - Alterações Orçamentárias",
         .habilitaDatas = true,
         .variante = Variante::Mensal,
         .acao = Acao::Imprime(ImprimeAlteracoesOrcamentarias)},
        Mensal(8, "QUADRO - Rendas Locais", ImprimeRendasLocais),
        Mensal(9, "TERMO - Termo de Conferência de Caixa", ImprimeTermoDeCaixa),
        Mensal(10, "SAÚDE - Aplicação dos Recursos na Saúde E.C.29", ImprimeAplicacaoNaSaude),
        Mensal(11, "ENSINO - Aplicação na Manutenção do Ensino Art. 212 C.F.", ImprimeAplicacaoNoEnsino),
        Mensal(12, "FUNDEF/FUNDEB - Aplicação do FUNDEF/FUNDEB - Lei 11.494/97", ImprimeAplicacaoDoFundeb),
        Mensal(13, "ORÇAMENTO - Análise da Execução para o Exercício Seguinte", ImprimeAnaliseDaExecucao),
        Mensal(14, "OUTROS - Balancete Analítico", ImprimeMediaPorFicha),
        Mensal(15, "OUTROS - Despesa por Elemento", ImprimeDespesaPorElemento),
        Mensal(16, "OUTROS - Disponibilidade por Codigo de Aplicação", ImprimeDisponibilidadePorVinculo),
        {.aba = Aba::Balancetes,
         .indice = 17,
         .texto = "OUTROS - Balancete Financeiro ZUVA",
         .acao = Acao::Formulario("Financeiro", ImprimeBalanceteFinanceiroDaSelecao)},
        {.aba = Aba::Balancetes,
         .indice = 18,
         .texto = "OUTROS - Acompanhamento Orçamentário",
         .acao = Acao::Formulario("AcompOrc", ImprimeAcompanhamentoDaSelecao)},

        {.aba = Aba::LrfSimples, .indice = 0, .texto = "Dados para Digitação Receita", .acao = Acao::Nada()},
        {.aba = Aba::LrfSimples, .indice = 1, .texto = "Dados para Digitação Despesa", .acao = Acao::Nada()},

        Resolucao(0, "SUBANEXO I - Execução Financeira dos Contratos",
                  Acao::Formulario("SubAnexoI", ImprimeSubanexoIDaSelecao)),
        Resolucao(1, "SUBANEXO II - Execução Final do Contrato de Adesão (A Corporativo)",
                  Acao::Seleciona("SelecaoContrato", ImprimeSubanexoIIDaSelecao)),
        Resolucao(2, "SUBANEXO III-A - Execução Global do Contrato Corporativo", true),
        Resolucao(3, "SUBANEXO III-B - Execução Global do Credenciamento",
                  Acao::Seleciona("SelecaoCredenciamento", ImprimeSubanexoIIIBDaSelecao)),
        Resolucao(4, "SUBANEXO III-C - Execução Global do Registro de Preço",
                  Acao::Seleciona("SelecaoRegistroDePreco", ImprimeSubanexoIIICDaSelecao)),
        Resolucao(5, "SUBANEXO IV - Relação Atualizada dos Credenciados",
                  Acao::Formulario("SubAnxIV", ImprimeSubanexoIVDaSelecao)),
        Resolucao(6, "SUBANEXO V - Execução Financeira de Convênio e Congêneres", true),
        Resolucao(7, "SUBANEXO VI - Relatório de Execução Financeira de Contrato de Gestão", true),
        Resolucao(8, "SUBANEXO VII - Relatório de Cumprimento de Objeto de Contrato de Gestão", true),
        Resolucao(9, "SUBANEXO VIII - Relatório de Execução Financeira e Suprimento de Fundos",
                  Acao::Seleciona("SelecaoEmpenho", ImprimeSubanexoVIIIDaSelecao)),
        Resolucao(10, "SUBANEXO IX - Execução Financeira de Termo de Credenciamento",
                  Acao::Seleciona("SelecaoCredenciamento", ImprimeSubanexoIXDaSelecao)),
    };
    return linhas;
}

// The report type that the two trial-balance sub-annexes ask for.
QString PerguntaTipo(TDM& dm) {
    const std::optional<bool> analitico = dm.Pergunta(
        {"Escolha que tipo de Relatorio deseja Emitir Abaixo.", "Escolha um Tipo", false}, "&Analitica", "&Sintética");
    return analitico.value_or(false) ? "ANALITICO" : "SINTETICO";
}

} // namespace

QString LinhaDoDespacho::Texto() const {
    return sistemaDePessoal ? QString("%1 (Sistema %2)").arg(texto, kSiglaDePessoal) : texto;
}

std::span<const LinhaDoDespacho> Despacho() {
    static const std::vector<LinhaDoDespacho> kLinhas = Linhas();
    return kLinhas;
}

const LinhaDoDespacho* Linha(Aba aba, int indice) {
    for (const LinhaDoDespacho& linha : Despacho()) {
        if (linha.aba == aba && linha.indice == indice)
            return &linha;
    }
    return nullptr;
}

std::vector<const LinhaDoDespacho*> LinhasDaAba(Aba aba) {
    std::vector<const LinhaDoDespacho*> linhas;
    for (const LinhaDoDespacho& linha : Despacho()) {
        if (linha.aba == aba)
            linhas.push_back(&linha);
    }
    return linhas;
}

QString Dica(const LinhaDoDespacho& linha) {
    if (linha.sistemaDePessoal)
        return QString("Este Relatório esta disponivel Somente no %1 (%2)!").arg(kSistemaDePessoal, kSiglaDePessoal);
    if (linha.aba == Aba::Anexos && linha.indice == 38)
        return QString("Este Relatório está disponível no %1: Relatórios >> RREO >> Anexo I - Balanço Orçamentário.")
            .arg(kModuloFiscal);
    if (linha.aba == Aba::Balancetes && linha.indice == 1)
        return CaminhoDaConciliacao();
    return {};
}

void Executa(TDM& dm, const LinhaDoDespacho& linha, const Contexto& comum, Selecionador& selecionador) {
    const Acao& acao = linha.acao;
    if (acao.tipo == Acao::Tipo::Pendente || acao.tipo == Acao::Tipo::Nada)
        return;
    if (acao.tipo == Acao::Tipo::Mensagem) {
        dm.Mensagem(acao.mensagem, MessageKind::Information, acao.titulo);
        return;
    }

    Contexto contexto = comum;
    switch (linha.variante) {
    case Variante::Tipo: contexto.tipoRelatorio = PerguntaTipo(dm); break;
    case Variante::DataFinalComoAssinatura: contexto.dataAssinatura = FormatDate(contexto.fim); break;
    case Variante::Mensal:
        // Kept as the court's users know it: of the monthly reports only annex III narrows to a group.
        if (contexto.entidades.GetTipo() == Entidades::Tipo::Grupo)
            contexto.entidades = Entidades::Todas();
        break;
    case Variante::MensalDoGrupo:
    case Variante::Nenhuma: break;
    }

    if (acao.tipo == Acao::Tipo::Relatorio) {
        acao.impressao(dm, contexto);
        return;
    }
    if (acao.tipo == Acao::Tipo::Formulario) {
        selecionador.SelecionaEImprime(acao.dialogo, contexto, [&](const Selecao& selecao, Progress& progresso) {
            acao.doFormulario(dm, contexto, selecao, progresso);
        });
        return;
    }
    if (const std::optional<Selecao> selecao = selecionador.Seleciona(acao.dialogo, contexto))
        acao.daSelecao(dm, contexto, *selecao);
}

void Selecionador::SelecionaEImprime(const QString& formulario, const Contexto& contexto,
                                     const ImpressaoDoFormulario& imprime) {
    if (const std::optional<Selecao> selecao = Seleciona(formulario, contexto)) {
        Progress semBarras;
        imprime(*selecao, semBarras);
    }
}

void Imprime(TDM& dm, const Escolhas& escolhas, Selecionador& selecionador) {
    const LinhaDoDespacho* linha = Linha(escolhas.aba, escolhas.item);
    if (!linha || !linha->Disponivel())
        return;
    if (const std::optional<Contexto> contexto = PreparaContexto(dm, escolhas))
        Executa(dm, *linha, *contexto, selecionador);
}

} // namespace annexes
