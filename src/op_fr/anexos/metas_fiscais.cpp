// Annexes 2 to 6 and 10: fiscal goals of the guidelines law, whose lines are copied from the suite's tables and keep
// their codes as numbers.
#include "op_fr/anexos/escritores.h"
#include "op_fr/orcamento/diretrizes.h"

#include <limits>

namespace op_fr {
namespace {

constexpr int kSemLimite = std::numeric_limits<int>::max();

struct ColunaLdo {
    ColunaLdo(const char* nome, QString (*texto)(Currency) = TextoValor) : campo(nome), formata(texto) {}

    QString campo;
    QString (*formata)(Currency);
};

// A group takes the codes that follow those of the group before it, up to `ultimoCodigo`.
struct GrupoLdo {
    int ultimoCodigo = kSemLimite;
    std::optional<int> codigoDoTotal = {};
};

struct QuadroLdo {
    const char* tabela;
    std::vector<ColunaLdo> colunas;
    std::vector<GrupoLdo> grupos = {GrupoLdo()};
    QString (*descricao)(const Row&) = [](const Row& linha) { return linha.Text("ESP").trimmed(); };
    bool mostraProgresso = false;
};

// The total line ignores what is stored in it and adds the lines above, percentages included.
void EscreveLinha(Anexo& anexo, const QuadroLdo& quadro, const GrupoLdo& grupo, const Row& linha,
                  std::vector<Currency>& somas) {
    const int codigo = linha.Int("COD");
    if (codigo == grupo.codigoDoTotal) {
        anexo.CriaLinha(codigo, "TOTAL", TextosValores(somas));
        return;
    }
    QStringList valores;
    for (auto soma = somas.begin(); const ColunaLdo& coluna : quadro.colunas) {
        const Currency valor = linha.Money(coluna.campo);
        valores << coluna.formata(valor);
        *soma++ += valor.Rounded();
    }
    anexo.CriaLinha(codigo, quadro.descricao(linha), valores);
}

// Gives the table's rows.
Table EscreveQuadro(const Redacao& redacao, Anexo& anexo, const QuadroLdo& quadro) {
    const Table linhas = CarregaQuadroLdo(redacao.conexao, quadro.tabela, redacao.exercicio);
    Acompanhamento ninguem;
    Contagem contagem(quadro.mostraProgresso ? redacao.acompanhamento : ninguem,
                      static_cast<size_t>(linhas.RowCount()));
    for (auto linha = linhas.begin(); const GrupoLdo& grupo : quadro.grupos) {
        anexo.NovoGrupo();
        std::vector<Currency> somas(quadro.colunas.size());
        for (; linha != linhas.end() && linha->Int("COD") <= grupo.ultimoCodigo; ++linha) {
            EscreveLinha(anexo, quadro, grupo, *linha, somas);
            contagem.Avanca();
        }
    }
    return linhas;
}

// clang-format off
const QuadroLdo kMetasAnuais{
    .tabela = "LDO_META",
    .colunas = {"VCRRA", "VCSTA", {"VPIBA", TextoIndice}, {"VRCLA", TextoIndice},
                "VCRRB", "VCSTB", {"VPIBB", TextoIndice}, {"VRCLB", TextoIndice},
                "VCRRC", "VCSTC", {"VPIBC", TextoIndice}, {"VRCLC", TextoIndice}},
    .mostraProgresso = true,
};

const QuadroLdo kAvaliacao{
    .tabela = "LDO_AVALIACAO",
    .colunas = {"VPREA", {"VPIBA", TextoIndice}, {"VRCLA", TextoIndice},
                "VMREB", {"VPIBB", TextoIndice}, {"VRCLB", TextoIndice},
                "VCBAC", "VCA1C"},
    .mostraProgresso = true,
};
// clang-format on

const QuadroLdo kMetasComparadas{
    .tabela = "LDO_COMPARADA",
    .colunas = {"VANO1", "VANO2", "VPER1", "VANO3", "VPER2", "VANO4", "VPER3", "VANO5", "VPER4", "VANO6", "VPER5"},
    .grupos = {{.ultimoCodigo = 8}, {}},
};

const QuadroLdo kPatrimonio{
    .tabela = "LDO_PATRIMONIO",
    .colunas = {"VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"},
    .grupos = {{.ultimoCodigo = 4, .codigoDoTotal = 4}, {.codigoDoTotal = 8}},
};

const QuadroLdo kAlienacao{
    .tabela = "LDO_ALIENACAO",
    .colunas = {"VANO1", "VANO2", "VANO3"},
    .grupos = {{.ultimoCodigo = 5}, {.ultimoCodigo = 13}},
};

const QuadroLdo kMargemDeExpansao{
    .tabela = "LDO_MARGEM",
    .colunas = {"VANO1"},
    .descricao = [](const Row& linha) { return linha.Text("EVENTO"); },
    .mostraProgresso = true,
};

} // namespace

void GeraXML2(const Redacao& redacao) {
    EscreveQuadro(redacao, redacao.NovoAnexo(), kMetasAnuais);
}

void GeraXML3(const Redacao& redacao) {
    EscreveQuadro(redacao, redacao.NovoAnexo(), kAvaliacao);
}

void GeraXML4(const Redacao& redacao) {
    EscreveQuadro(redacao, redacao.NovoAnexo(), kMetasComparadas);
}

void GeraXML5(const Redacao& redacao) {
    EscreveQuadro(redacao, redacao.NovoAnexo(), kPatrimonio);
}

void GeraXML6(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    const Table alienacao = EscreveQuadro(redacao, anexo, kAlienacao);
    anexo.NovoGrupo();
    anexo.CriaLinha(14, "VALOR (III)", TextosValores(SaldoDaAlienacao(alienacao)));
}

void GeraXML10(const Redacao& redacao) {
    redacao.acompanhamento.AtualizaRotulo("Gerando XML nº 10");
    EscreveQuadro(redacao, redacao.NovoAnexo(), kMargemDeExpansao);
}

} // namespace op_fr
