#include "demo/events/orcamento.h"

#include "demo/codes/despesas.h"
#include "demo/codes/receitas.h"
#include "demo/events/lancamento.h"

namespace demo {
namespace {

// Extra-budget sheets are numbered far above these.
constexpr Sequence kFichasDeDespesa{"DESDIS WHERE EXTRA = 'N'", "FICHA"};
constexpr Sequence kFichasDeReceita{"RECDIS WHERE EXTRA = 'N'", "FICHA"};
constexpr Sequence kDecretos{"CADDECRETO", "DECRETO"};
constexpr Sequence kAlteracoes{"DESALD", "NLANC"};

QDate PrimeiroDiaUtil(const Books& books) {
    return books.Dia(1, 2);
}

// What a sheet in execution shares with its twin in the law.
Fields ColunasComuns(int ficha, const NovaDotacao& dotacao) {
    const QStringList funcional = dotacao.cfpro.split(u'.');
    return PartesDaUnidade(dotacao.codlo) + PartesDaNatureza(dotacao.catec) + PartesDaFonte(dotacao.fonte) +
           Fields{{"FICHA", ficha},
                  {"EMPRESA", dotacao.empresa},
                  {"DOTAC", dotacao.valor},
                  {"ESFERA", static_cast<int>(dotacao.esfera)},
                  {"CFPRO", dotacao.cfpro},
                  {"FUNCAO", funcional.value(0)},
                  {"SUBFUNCAO", funcional.value(1)},
                  {"PROGRAMA", funcional.value(2)},
                  {"PROJATIV", funcional.value(3)},
                  {"ACAO", funcional.value(4)}};
}

FichaDespesa InserirFicha(Books& books, const NovaDotacao& dotacao, Credito credito) {
    const int ficha = books.Next(kFichasDeDespesa);
    const bool especial = credito == Credito::Especial;
    books.Insert("DESDIS", ColunasComuns(ficha, dotacao) + ColunasDaFicha(dotacao.fonte) +
                               Fields{{"EXTRA", "N"},
                                      {"CODLO", dotacao.codlo},
                                      {"CATEC", dotacao.catec},
                                      {"CATEC_STN", dotacao.catec},
                                      {"CREDITO", especial ? "ES" : "OR"},
                                      {"ESPECIAL", especial ? "S" : "N"}});
    return books.DespesaDeNumero(ficha);
}

FichaReceita InserirFicha(Books& books, const NovaPrevisao& previsao) {
    const int ficha = books.Next(kFichasDeReceita);
    const Fields comuns =
        PartesDaUnidade(previsao.codlo, "PODERREC", "ORGAOREC", "UNIDADEREC") + ColunasDaFicha(previsao.fonte) +
        Fields{{"FICHA", ficha}, {"EMPRESA", previsao.empresa}, {"CODRE", previsao.codre}, {"TOTOR", previsao.valor}};
    books.Insert("RECORC", comuns);
    books.Insert("RECDIS", comuns + Fields{{"EXTRA", "N"}, {"CODLOREC", previsao.codlo}});
    return books.ReceitaDeNumero(ficha);
}

// All the deductions of a code, such as the FUNDEB's, share one sheet, made when the first is forecast.
FichaReceita SomarAFichaDeDeducao(Books& books, const FichaReceita& deduzida, Currency valor, const QString& codigo) {
    const auto ficha = books.Database().Scalar("SELECT FICHA FROM RECDIS WHERE CODRE = :codre", {{"codre", codigo}});
    if (ficha.IsNull())
        return InserirFicha(books, {deduzida.empresa, deduzida.unidade.codlo, codigo, deduzida.fonte, -valor});
    books.Execute("UPDATE RECORC SET TOTOR = TOTOR - ? WHERE FICHA = ?", {valor, ficha});
    books.Execute("UPDATE RECDIS SET TOTOR = TOTOR - ? WHERE FICHA = ?", {valor, ficha});
    return books.ReceitaDeNumero(ficha.Int());
}

void LancarDotacao(Books& books, const FichaDespesa& ficha, QDate data, const QString& historico,
                   postings::Postings partidas, Currency valor) {
    Lancamento lancamento(books, {ficha.empresa, data, "DOTACAO", historico, Momento::Rotina},
                          Detalhe(Informacao::Dotacao) + Detalhe(ficha));
    lancamento.Post(partidas, valor.Abs());
    lancamento.Post(postings::kCronograma, valor);
}

void LancarPrevisao(Books& books, const FichaReceita& ficha, QDate data, const QString& historico,
                    postings::Postings partidas, Currency valor) {
    Lancamento(books, {ficha.empresa, data, "PREVISAO", historico, Momento::Rotina},
               Detalhe(Informacao::Receita) + Detalhe(ficha))
        .Post(partidas, valor);
}

postings::Postings PartidasDa(Books& books, const Alteracao& alteracao) {
    if (alteracao.valor.IsNegative())
        return postings::kReducaoDeDotacao;
    if (alteracao.reaberto)
        return postings::kCreditoReaberto;
    const bool especial =
        books.ReadOne("SELECT ESPECIAL FROM DESDIS WHERE FICHA = ?", {alteracao.ficha.numero}, "ficha")["ESPECIAL"]
            .Bool();
    return especial ? postings::kCreditoEspecial : postings::kCreditoSuplementar;
}

} // namespace

FichaDespesa Orcar(Books& books, const NovaDotacao& dotacao) {
    const FichaDespesa ficha = InserirFicha(books, dotacao, Credito::Ordinario);
    books.Insert("DESORC", ColunasComuns(ficha.numero, dotacao));
    LancarDotacao(books, ficha, PrimeiroDiaUtil(books), "Fixação da despesa pela lei orçamentária", postings::kDotacao,
                  dotacao.valor);
    return ficha;
}

FichaReceita Prever(Books& books, const NovaPrevisao& previsao) {
    const FichaReceita ficha = InserirFicha(books, previsao);
    LancarPrevisao(books, ficha, PrimeiroDiaUtil(books), "Previsão da receita pela lei orçamentária",
                   postings::kPrevisao, previsao.valor);
    return ficha;
}

void PreverDeducao(Books& books, const FichaReceita& deduzida, Currency valor, const QString& codigo) {
    const FichaReceita deducao = SomarAFichaDeDeducao(books, deduzida, valor, codigo);
    books.Insert("RECORC_DEDUCOES", {{"FICHA", deduzida.numero},
                                     {"CODRE", deduzida.codre},
                                     {"CODRE_REF", deducao.codre},
                                     {"VINGRUPO", deduzida.fonte.right(3)},
                                     {"VINCODIGO", "000"},
                                     {"VALOR", -valor},
                                     {"COD_TCE", "9" + deduzida.codre.left(11)}});
    LancarPrevisao(books, deduzida, PrimeiroDiaUtil(books),
                   codigo == kDeducaoDoFundeb ? "Previsão da dedução para o FUNDEB" : "Previsão da dedução da receita",
                   postings::kPrevisaoDeDeducao, valor);
}

FichaDespesa AbrirFicha(Books& books, const FichaDespesa& modelo, const QString& catec, Credito credito) {
    return InserirFicha(books, {modelo.empresa, modelo.unidade.codlo, modelo.cfpro, catec, modelo.fonte}, credito);
}

void Decretar(Books& books, const Decreto& decreto) {
    const int numero = books.Next(kDecretos);
    const QString historico = QString("Alteração orçamentária pelo Decreto nº %1/%2").arg(numero).arg(books.Ano());
    books.Insert("CADDECRETO", {{"DECRETO", numero},
                                {"DECRETONUM", QString::number(numero)},
                                {"LEI", OrNull(decreto.lei)},
                                {"DTLEI", decreto.dataDaLei},
                                {"DTLAN", decreto.data},
                                {"DATAPUB", decreto.data},
                                {"HISTORICO", historico}});
    for (const Alteracao& alteracao : decreto.alteracoes) {
        books.Insert("DESALD", {{"NLANC", books.Next(kAlteracoes)},
                                {"FICHA", alteracao.ficha.numero},
                                {"DECRETO", numero},
                                {"DTLAN", decreto.data},
                                {"VALOR", alteracao.valor},
                                {"IE", static_cast<int>(alteracao.recurso)},
                                {"EXCECAO", "N"},
                                {"REAB_SALDO", alteracao.reaberto ? "S" : "N"}});
        LancarDotacao(books, alteracao.ficha, decreto.data, historico, PartidasDa(books, alteracao), alteracao.valor);
    }
}

void AlterarPrevisao(Books& books, const FichaReceita& ficha, QDate data, Currency valor) {
    books.Insert("RECALP", {{"FICHA", ficha.numero}, {"DTLAN", data}, {"VALOR", valor}});
    LancarPrevisao(books, ficha, data, "Reestimativa da receita",
                   valor.IsNegative() ? postings::kAnulacaoDePrevisao : postings::kReestimativa, valor.Abs());
}

} // namespace demo
