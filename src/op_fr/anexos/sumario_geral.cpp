// Annex 12: revenue by source and expense by function of government.
#include "op_fr/anexos/escritores.h"

#include <set>

namespace op_fr {
namespace {

// A heading is written when the revenue tree has its code, which is these three digits completed with zeros.
struct Titulo {
    QString codigo;
    QString nome = {}; // In place of the tree's.
};

// clang-format off
const Titulo kTitulos[] = {
    {"100"}, {"110"}, {"120"}, {"130"}, {"140"}, {"150"}, {"160"}, {"170"}, {"190"},
    {"700"}, {"720"}, {"760"}, {"790"},
    {"200"}, {"210"}, {"220"}, {"230"}, {"240"}, {"290"},
    {"800"}, {"800"}, // The court's layout has two lines here.
    {"999", "RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES - RPPS"},
    {"900"},
    {"910", "DEDUÇÃO DA RECEITA TRIBUTÁRIA"},
    {"950", "DEDUÇÃO DA TRANSFERENCIAS CORRENTES"},
    {"960", "DEDUÇÃO DE OUTRAS RECEITAS CORRENTES"},
    {"980", "OUTRAS DEDUÇÕES"},
};
// clang-format on

const NaturezaDeReceita* NaturezaDoTitulo(const ReceitaOrcada& receita, const QString& titulo) {
    return receita.Natureza(titulo + "0.00.0.0.00");
}

QString TituloDaDeducao(const QString& receitaReduzida) {
    if (receitaReduzida.startsWith("111"))
        return "910";
    if (receitaReduzida.startsWith("17"))
        return "950";
    return receitaReduzida.startsWith("1") ? "960" : "980";
}

// The signed amount of each heading.
QMap<QString, Currency> SomaPorTitulo(const ReceitaOrcada& receita) {
    QMap<QString, Currency> somas;
    std::set<QString> codigosPrevistos;
    for (const Previsao& previsao : receita.previsoes) {
        if (!previsao.valor)
            continue;
        const QString& codigo = previsao.codigo;
        const bool cadastrada = receita.Natureza(codigo) != nullptr;
        if (cadastrada)
            codigosPrevistos.insert(codigo);
        if (codigo.startsWith(kRecursosAnteriores)) {
            somas["999"] += cadastrada ? *previsao.valor : Currency();
            continue;
        }
        const QString categoria = codigo.left(1) + "00";
        const QString origem = codigo.left(2) + "0";
        if (NaturezaDoTitulo(receita, categoria))
            somas[categoria] += *previsao.valor;
        if (origem != categoria && categoria != "900")
            somas[origem] += *previsao.valor;
    }
    // Each deduction counts once, however many estimates carry its code.
    for (const Deducao& deducao : receita.deducoes) {
        if (codigosPrevistos.contains(deducao.codigoDaDeducao))
            somas[TituloDaDeducao(deducao.codigoDaReceita)] += deducao.valor;
    }
    return somas;
}

// Headings lose their sign; the total keeps it. Gives the amount written for the funds of earlier years.
Currency EscreveReceita(Anexo& anexo, const ReceitaOrcada& receita) {
    const QMap<QString, Currency> somas = SomaPorTitulo(receita);
    const auto escreve = [&](const QString& nome, Currency valor) {
        anexo.CriaLinha(nome.trimmed(), TextosValores({valor, Currency(), valor}));
    };

    anexo.NovoGrupo();
    for (const Titulo& titulo : kTitulos) {
        if (const NaturezaDeReceita* natureza = NaturezaDoTitulo(receita, titulo.codigo))
            escreve(titulo.nome.isEmpty() ? natureza->nome : titulo.nome, somas[titulo.codigo].Abs());
    }
    escreve("TOTAL", somas["100"] + somas["200"] + somas["700"] + somas["800"] + somas["900"] + somas["999"]);
    return NaturezaDoTitulo(receita, "999") ? somas["999"].Abs() : Currency();
}

// Functions 77 and 99 show only as the two reserves. Gives the pension scheme's.
Currency EscreveDespesa(Anexo& anexo, const DespesaFixada& despesa) {
    SomaPorPrefixo somas;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        if (despesa.funcoes.contains(dotacao.funcao))
            somas.Soma(dotacao.funcao + '.' + dotacao.subfuncao, dotacao.valor);
    }
    const Currency reservaDoRpps = somas.De("77.997") + somas.De("99.997");
    const Currency reservaDeContingencia = somas.De("99.999");

    anexo.NovoGrupo();
    Currency total = reservaDoRpps + reservaDeContingencia;
    for (const auto& [funcao, nome] : despesa.funcoes.asKeyValueRange()) {
        if (funcao == "77" || funcao == "99")
            continue;
        const Currency valor = somas.De(funcao + '.');
        anexo.CriaLinha(nome.trimmed(), {TextoValor(valor)});
        total += valor;
    }
    anexo.CriaLinha(57, "RESERVA DE RPPS", {TextoValor(reservaDoRpps)});
    anexo.CriaLinha(58, "RESERVA DE CONTINGÊNCIA", {TextoValor(reservaDeContingencia)});
    anexo.CriaLinha(59, "TOTAL", {TextoValor(total)});
    return reservaDoRpps;
}

} // namespace

void GeraXML12(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    const Currency recursosAnteriores = EscreveReceita(anexo, redacao.orcamento.receita);
    const Currency reservaDoRpps = EscreveDespesa(anexo, redacao.orcamento.despesa);
    if (!recursosAnteriores.IsZero() && !reservaDoRpps.IsZero())
        redacao.AdicionaErro("Valores incorretos",
                             "Segundo a validação do E-Contas, o valor da linha 22 (RECURSOS ARRECADADOS EM EXERCÍCIOS "
                             "ANTERIORES - RPPS) e da linha 57 (RESERVA DE RPPS) não podem ser ambos diferentes de "
                             "zero. \rVerifique!");
}

} // namespace op_fr
