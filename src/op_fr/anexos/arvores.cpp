// Annexes 14 and 35: the whole classification trees, every line written whether or not anything is budgeted on it.
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/colunas.h"

namespace op_fr {
namespace {

bool ComecaComAlgum(const QString& codigo, const QStringList& prefixos) {
    return std::ranges::any_of(prefixos, [&](const QString& prefixo) { return codigo.startsWith(prefixo); });
}

QString Recuado(int niveis, const QString& codigo, const QString& nome) {
    return QString(4 * niveis, ' ') + codigo + " - " + nome;
}

struct Ramo {
    QString codigo; // As the court writes it: 1.1.1.2.01.1.1
    QString nome;
    int nivel;
    Currency valor;
};

// The revenue from which the court's layout admits no deduction.
const QStringList kDeducoesSemLinha{
    "9.1.2.1.8.03",   "9.1.2.1.8.04",   "9.1.3.2",        "9.1.3.4.9.01",   "9.1.7.1.8.01.3", "9.1.7.1.8.01.4",
    "9.1.7.1.8.01.8", "9.1.7.1.8.07",   "9.1.7.1.8.02",   "9.1.7.1.8.05",   "9.1.7.1.8.08",   "9.1.7.1.8.11",
    "9.1.7.1.8.13",   "9.1.7.2.8.01.4", "9.1.7.2.8.01.5", "9.1.7.2.8.02",   "9.1.7.2.8.03",   "9.1.7.2.8.04",
    "9.1.7.2.8.07",   "9.1.7.5",        "9.1.7.7.8.01.2", "9.1.7.7.8.01.9", "9.1.7.8",        "9.1.9.1.0.13",
    "9.1.9.2.1.02",   "9.1.9.2.2.02",   "9.1.9.2.2.03",   "9.1.9.2.2.04",   "9.1.9.2.2.09",   "9.1.9.3",
    "9.1.9.9.0.01",   "9.1.9.9.0.03",   "9.2.1.",         "9.2.4.1.0.00.1", "9.2.4.1.8.01",   "9.2.4.2.0.00.1",
    "9.2.4.5.0.00.1", "9.2.4.6.8.01.2", "9.2.4.6.8.01.9", "9.2.4.7.8.01.2", "9.2.9.",
};

// The official codes, in their order, each with what `valores` holds under it.
std::vector<Ramo> ArvoreDaReceita(const ReceitaOrcada& receita, const SomaPorPrefixo& valores) {
    std::vector<Ramo> ramos;
    for (const auto& [codigo, natureza] : receita.naturezas) {
        const std::optional<int> nivel = natureza.Nivel();
        if (!nivel || !natureza.vigente || codigo.startsWith('9'))
            continue;
        const QString comPontos = QStringList{codigo[0], codigo[1], codigo[2], codigo.mid(3, 8)}.join('.');
        ramos.push_back({comPontos, natureza.nome, *nivel, valores.De(PrefixoDoNivel(codigo, *nivel))});
    }
    return ramos;
}

std::vector<Ramo> ReceitaDaUnidade(const ReceitaOrcada& receita, int empresa) {
    const SomaPorPrefixo previsoes = receita.SomaPrevisoes(empresa);
    std::vector<Ramo> ramos = ArvoreDaReceita(receita, previsoes);
    for (int nivel = 1; const char* codigo : {"9.0.0.0.00.0.0", "9.9.0.0.00.0.0", "9.9.9.0.00.0.0", "9.9.9.0.00.0.1"})
        ramos.push_back({codigo, "RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES (RPPS)", nivel++,
                         previsoes.De(kRecursosAnteriores)});

    // The deductions repeat the tree of current and capital revenue, one level down.
    const size_t raiz = ramos.size();
    ramos.push_back({"9.0.0.0.0.00.0.0", "DEDUÇÃO DE RECEITA", 1, {}});
    for (const Ramo& ramo : ArvoreDaReceita(receita, receita.SomaDeducoes(empresa))) {
        const QString codigo = "9." + ramo.codigo;
        if (!ComecaComAlgum(codigo, {"9.1", "9.2"}) || ComecaComAlgum(codigo, kDeducoesSemLinha))
            continue;
        ramos.push_back({codigo, "DEDUÇÃO DE " + ramo.nome, ramo.nivel + 1, ramo.valor});
        if (ramo.nivel == 1)
            ramos[raiz].valor += ramo.valor;
    }
    return ramos;
}

// Lines lose their sign; the total keeps it.
void EscreveReceita(const Redacao& redacao, Anexo& anexo) {
    const auto valores = [](Currency valor) { return TextosValores({valor, Currency(), Currency(), valor}); };
    const std::vector<Ramo> ramos = ReceitaDaUnidade(redacao.orcamento.receita, redacao.empresa);
    Contagem contagem(redacao.acompanhamento, ramos.size());
    Currency total;
    for (const Ramo& ramo : ramos) {
        contagem.Avanca();
        anexo.CriaLinha(Recuado(ramo.nivel, ramo.codigo, ramo.nome), valores(ramo.valor.Abs()));
        if (ramo.nivel == 1)
            total += ramo.valor;
    }
    anexo.CriaLinha("TOTAL", valores(total));
}

// What is budgeted on a classification without a line still counts in the levels above it, so the four totals can
// differ.
struct ArvoreDaDespesa {
    bool (*temLinha)(const ClassificacaoDeDespesa&);
    bool recuada;
    const char* total;
};

void EscreveDespesa(Anexo& anexo, const ArvoreDaDespesa& arvore, const DespesaFixada& despesa,
                    std::optional<int> empresa) {
    const SomaPorPrefixo dotacoes = despesa.SomaPorNatureza(empresa);
    ValoresPorNivel totais;
    for (const ClassificacaoDeDespesa& classificacao : despesa.classificacoes) {
        const NaturezaDeDespesa& natureza = classificacao.natureza;
        if (natureza.desdobro != "00" || !arvore.temLinha(classificacao))
            continue;
        const int profundidade = static_cast<int>(NivelDeDespesa::Categoria) - static_cast<int>(natureza.Nivel());
        const ValoresPorNivel valores = natureza.Valores(dotacoes);
        anexo.CriaLinha(Recuado(arvore.recuada ? profundidade : 0, classificacao.codigo, classificacao.nome),
                        TextosValores(valores));
        totais = Mais(totais, valores);
    }
    anexo.CriaLinha(arvore.total, TextosValores(totais));
}

// The court's layout lacks some of the transfers to companies (modality 60).
const QStringList kElementosSemLinha{"3.3.60.39", "3.3.60.40", "4.4.60.41", "4.4.60.42", "4.4.60.43", "4.4.60.81"};

bool TemLinhaNaUnidade(const ClassificacaoDeDespesa& classificacao) {
    return classificacao.valido == "S" && !ComecaComAlgum(classificacao.codigo, kElementosSemLinha) &&
           !classificacao.codigo.startsWith("4.5.60");
}

bool TemLinhaNaConsolidacao(const ClassificacaoDeDespesa& classificacao) {
    const NaturezaDeDespesa& natureza = classificacao.natureza;
    const bool saltaNivel = (natureza.grupo == "0" && natureza.Nivel() != NivelDeDespesa::Categoria) ||
                            (natureza.modalidade == "00" && natureza.elemento != "00");
    return classificacao.valido.value_or("N") != "N" && !saltaNivel &&
           !ComecaComAlgum(classificacao.codigo, kElementosSemLinha) &&
           !ComecaComAlgum(classificacao.codigo, {"4.5.60.00", "4.5.60.41", "4.5.60.92"});
}

} // namespace

void GeraXML14(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo();
    EscreveReceita(redacao, anexo);
    anexo.NovoGrupo();
    EscreveDespesa(anexo, {.temLinha = TemLinhaNaUnidade, .recuada = false, .total = "TOTAL DAS DESPESAS"},
                   redacao.orcamento.despesa, redacao.empresa);
}

void GeraXML35(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo(Tag::Coluna);
    EscreveDespesa(anexo, {.temLinha = TemLinhaNaConsolidacao, .recuada = true, .total = "TOTAL"},
                   redacao.orcamento.despesa, std::nullopt);
}

} // namespace op_fr
