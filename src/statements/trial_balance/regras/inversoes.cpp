// Rule 47.4.1: final balances against their account's nature, with advice on what usually causes each one.

#include "core/util/text.h"
#include "statements/trial_balance/regras/caso.h"

namespace statements::regras {
namespace {

struct Orientacao {
    bool (*vale)(const LinhaDoMes& linha, const Caso& caso);
    std::vector<const char*> linhas; // The first is the title.
};

constexpr char kSolucao1a[] =
    "SOLUÇÃO 1:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde "
    "as baixas estão sendo lançadas! ";
constexpr char kSolucao1b[] =
    "          Caso não esteja na mesma conta, faça um lançamento independente transferindo o "
    "saldo anterior para a mesma conta das baixas!";

// clang-format off
const Orientacao kOrientacoes[] = {
    {[](const LinhaDoMes& l, const Caso&) { return l.ComecaCom({"1122", "11211"}); },
     {"---RECONHECER SALDOS INICIAIS DE IPTU A RECEBER-------",
      "Indica que o total recebido de IPTU ultrapassou o valor do Saldo inscrito por reconhecimento!",
      "SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"RECONHECIMENTO POR COMPETÊNCIA - CRÉDITOS TRIBUTÁRIOS A RECEBER\""}},
    {[](const LinhaDoMes& l, const Caso&) { return l.ComecaCom({"11491"}); },
     {"---RECONHECER SALDOS DE PROVISÃO DE PERDAS DE INVESTIMENTOS DO RPPS-------",
      "Indica que o total lançado mês a mês das receitas negativas 1328xxx(rendimento de aplicação do RPPS) agrupadas por conta contabil ",
      "ultrapassou o valor do Saldo inscrito por reconhecimento das perdas com investimentos do RPPS!",
      "SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"PROVISÃO PARA PERDAS COM INVESTIMENTO DO RPPS-INSCRIÇÃO\""}},
    {[](const LinhaDoMes& l, const Caso& c) {
         return (c.ano == 2013 && l.ComecaCom({"1123", "11241"})) ||
                (c.ano > 2013 && (l.ComecaCom({"1125", "1126"}) ||
                                  (l.ComecaCom({"1211"}) && (l.balco.mid(5, 2) == u"04" || l.balco.mid(5, 2) == u"05"))));
     },
     {"---VERIFICAR OU RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA-------",
      "CAUSA 1-Indica que o total recebido de DÍVIDA ATIVA ultrapassou o valor do Saldo inscrito por reconhecimento!",
      "CAUSA 2:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde as baixas estão sendo lançadas! Caso não esteja na mesma conta, faça um lançamento independente transferindo o saldo anterior para a mesma conta das baixas!",
      "SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"DÍVIDA ATIVA - TRANSFERENCIA DE LONGO PARA CURTO PRAZO (VICE-VERSA)\" transferindo os saldos iniciais para as mesmas contas onde estão sendo lançadas as baixas!"}},
    {[](const LinhaDoMes& l, const Caso&) { return l.ComecaCom({"2125"}); },
     {"---RECONHECER SALDOS A PAGAR DE JUROS E ENCARGOS DA DÍVIDA -------",
      "Indica que o total empenhado com JUROS E ENCARGOS (Elemento 21 E 22) ultrapassou o valor do Saldo inscrito por reconhecimento!",
      kSolucao1a, kSolucao1b,
      "SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos a pagar com Juros e Encargos! Caso não tenha feito, faça um lançamento independente inscrevendo os saldos a pagar de JUROS e ENCARGOS!"}},
    {[](const LinhaDoMes& l, const Caso&) { return l.ComecaCom({"811219901"}); },
     {"---RECONHECER SALDOS DE CONVÊNIOS A RECEBER -------",
      "Pelo cadastro do convênio no módulo contas será inscrito na conta 811219901 o saldo a receber, ",
      "e após os recebimentos será transferido da 811219901 para a conta 811219904! ",
      "Verifique se o cadastro do convênio esteja correto, caso esteja correto, mas o cadastro é de exercícios anteriores,",
      "será necessário um lançamendo independente inserindo o saldo a receber do convênio!",
      "Indica que o total recebido de convênios ultrapassou o valor do Saldo inscrito por reconhecimento!",
      kSolucao1a, kSolucao1b,
      "SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos de convênios a receber! Caso não tenha feito, faça um lançamento independente no evento \"4.R.16\" inscrevendo os saldos de Convênios a Receber!"}},
    {[](const LinhaDoMes& l, const Caso&) { return l.ComecaCom({"8122"}); },
     {"---RECONHECER SALDOS INICIAIS DOS AUXILIOS, SUBVENÇOES E CONTRIBUIÇÕES A CONCEDER-------",
      "Indica que o total liquidado nos elemento (41,42,43 - Aux. Subvençoes e Contrib.) ultrapassou o valor do Saldo inscrito por reconhecimento dos valores a repassar!",
      "SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"Atos Potenciais Passivo - Aux. Subvenções e contribuições - A Executar"}},
    {[](const LinhaDoMes& l, const Caso& c) { return c.mcasp && l.ComecaCom({"8123"}); },
     {"---RECONHECER SALDOS INICIAIS DOS CONTRATOS -----------------------",
      "Indica que o total liquidado nos empenhos com contrato ultrapassou o valor do Saldo inscrito por reconhecimento dos valores dos contratos!",
      "SOLUÇÃO1:Entre no menu \"lançamento de Rotina\" - \"Ajustes de Contratos\" e Ajuste o saldo inicial dos contratos!",
      "SOLUÇÃO2:Entre no modulo contas \"Cadastro de Contratos\" e verifique se a conta contabil informada no cadastro é a mesma onde está lançado o saldo inicial do contrato no diário!"}},
    {[](const LinhaDoMes& l, const Caso& c) { return !c.mcasp && l.ComecaCom({"8123"}); },
     {"---RECONHECER SALDOS INICIAIS DOS CONTRATOS -----------------------",
      "Indica que o total liquidado nos empenhos com contrato ultrapassou o valor do Saldo inscrito por reconhecimento dos valores dos contratos!",
      "SOLUÇÃO:Faça o lançamento \"Independente da execução\" "}},
    {[](const LinhaDoMes& l, const Caso&) { return RemoveAcentos(l.titulo).toUpper().contains(u"PRECATORIO"); },
     {"---RECONHECER SALDOS DE PRECATÓRIOS -----------------------",
      "Indica que o total empenhado com PRECATÓRIO ultrapassou o valor do Saldo inscrito por reconhecimento!",
      "SOLUÇÃO 1:Verifique se o saldo já inscrito anteriormente encontra-se na mesma conta onde as baixas estão sendo lançadas! Caso não esteja na mesma conta, faça um lançamento independente transferindo o saldo anterior para a mesma conta das baixas!",
      "SOLUÇÃO 2:Verifique se foram feitos os lançamento de reconhecimento dos saldos a pagar com precatórios!Caso não tenha feito, faça um lançamento independente inscrevendo os saldos a pagar de precatório!"}},
    {[](const LinhaDoMes& l, const Caso&) { return l.ComecaCom({"8323"}); },
     {"---VERIFICAR SE OS SALDOS INICIAIS DE DÍVIDA ATIVA A RECEBER NO SISTEMA COMPENSADO FOI DIVIDIDO ENTRE AS CONTAS \"832310000-Dívida ativa tributária\" e \"832320000-Dívida ativa não tributária\")-------",
      "SOLUÇÃO:Entre no menu \"Lançamento de Rotina\" \"Verificação e Ajuste <DÍVIDA ATIVA>\" e faça as devidas transferencias",
      "ou",
      "---RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA A RECEBER NO SISTEMA COMPENSADO-------",
      "Indica que o total recebido de dívida ativa ultrapassou o valor do Saldo inscrito por reconhecimento nas contas de controle!",
      "SOLUÇÃO:Faça o lançamento \"Independente da execução\" evento \"DIVIDA ATIVA - APENAS CONTAS CONTROLE COMPENSADO -  INSCRIÇÃO\""}},
};
// clang-format on

void Orienta(Caso& caso, const LinhaDoMes& linha) {
    for (const Orientacao& orientacao : kOrientacoes) {
        if (!orientacao.vale(linha, caso))
            continue;
        for (const char* texto : orientacao.linhas) {
            const QString linhaDoTexto = QString::fromUtf8(texto);
            const bool titulo = linhaDoTexto.startsWith(u"---");
            caso.Escreve(Repete(' ', titulo ? 7 : 10) + linhaDoTexto);
        }
    }
}

void Invertidas(Caso& caso, bool impedidas) {
    std::vector<const LinhaDoMes*> linhas;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (!linha.Analitica())
            continue;
        const bool podeInverter = linha.inverteSaldo.isEmpty() || linha.inverteSaldo == u"S";
        if (impedidas
                ? linha.inverteSaldo == u"N" &&
                      LinhaDoMes{.saldo = {.saldoFinal = linha.saldo.saldoFinal.Rounded()}, .dc = linha.dc}.Invertida()
                : podeInverter && linha.Invertida())
            linhas.push_back(&linha);
    }
    if (linhas.empty())
        return;
    caso.encontrou = true;
    const QString tipo = impedidas ? "IMPEDITIVO" : "INDICATIVO";
    caso.Escreve({"", "",
                  impedidas
                      ? Repete('*', 12) + " VALIDAÇÃO: 47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO) " +
                            Repete('*', 28)
                      : CabecalhoW("47.4.1", tipo),
                  "->AS CONTAS LISTADAS A SEGUIR POSSUEM SALDOS FINAIS INVERTIDOS EM RELAÇÃO A SUA NATUREZA! ",
                  Repete('*', 72)});
    for (const LinhaDoMes* linha : linhas) {
        const QString conta = ContaComSaldo(*linha);
        caso.Escreve(conta);
        if (impedidas) {
            caso.erros.Insere("47.4.1", "CONTAS IMPEDIDAS DE INVERTER SALDO ", conta, tipo);
            Orienta(caso, *linha);
            caso.Escreve(Repete('-', 74));
            continue;
        }
        if (linha->ComecaCom({"8211"}))
            caso.Escreve("Poderá ficar negativa indicando que o disponível atual nas contas de banco(111 e 114(F)) é "
                         "insuficiente para honrar compromissos com o total empenhado orçamentário,extra e restos a "
                         "pagar.");
        caso.Escreve(Repete('-', 74));
        caso.erros.Insere("47.4.1", "CONTAS COM SALDO INVERTIDO ", conta, tipo);
        Orienta(caso, *linha);
    }
    caso.Escreve({kSolucaoDoRazao, " "});
}

// Advances must be accounted for by the end of the year.
void AdiantamentosEmAberto(Caso& caso) {
    if (caso.mes < 12 || !caso.mcasp)
        return;
    const char* prefixo = caso.ano < 2018 ? "89431" : "89531";
    std::vector<const LinhaDoMes*> linhas;
    for (const LinhaDoMes& linha : caso.saldos.Linhas()) {
        if (linha.Analitica() && linha.ComecaCom({prefixo}) && !linha.saldo.saldoFinal.IsZero())
            linhas.push_back(&linha);
    }
    if (linhas.empty())
        return;
    caso.encontrou = true;
    const QString conta = caso.ano < 2018 ? "8.9.4.3.1.00.00" : "8.9.5.3.1.00.00";
    caso.Escreve({"", "", "************ ALERTA DO ZUVA ********************************************",
                  "*ALERTA: A CONTA " + conta + " DE ADIANTAMENTOS CONCEDIDOS" + QChar(0xA0) +
                      "DEVERIA ESTAR COM SEU SALDO ZERADO NO FINAL DO EXERCÍCIO!",
                  Repete('*', 72)});
    for (const LinhaDoMes* linha : linhas)
        caso.Escreve({ContaComSaldo(*linha), Repete('-', 74)});
    caso.Escreve({"SOLUÇÃO: ENTRE NO MÓDULO CONTAS, MENU - PRESTAÇÃO DE CONTAS -> ",
                  "         1a RELAÇÃO DE ADIANTAMENTOS -> E VERIFIQUE OS VALORES PENDENTES DE PRESTAÇÃO DE CONTAS!",
                  "         EM SEGUIDA ENTRE NO MENU PRESTAÇÃO DE CONTAS, E FAÇA AS DEVIDAS PRESTAÇÕES!",
                  "         CASO JÁ TENHA FEITO AS PRESTAÇÕES E PRECISE AJUSTAR ALGUM VALOR, FAÇA ATRAVÉS",
                  "         DOS LANÇAMENTOS INDEPENDENTES DA EXECUÇÃO NO EVENTO \"ADIANTAMENTO - VALORES UTILIZADOS - "
                  "AJUSTE MANUAL\"!",
                  " "});
}

} // namespace

void SaldosInvertidos(Caso& caso) {
    Invertidas(caso, false);
    Invertidas(caso, true);
    AdiantamentosEmAberto(caso);
}

} // namespace statements::regras
