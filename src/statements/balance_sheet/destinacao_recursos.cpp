#include "statements/balance_sheet/destinacao_recursos.h"

#include "core/util/text.h"
#include "statements/frame/impressao.h"
#include "statements/ledger/exercicio_anterior.h"
#include "statements/ledger/razao.h"
#include "statements/notes/nota_sigla.h"
#include "statements/sources/agrupamento_fonte.h"

namespace statements {
namespace {

const QString kDisponibilidades = "82111%";

// The source and the application under which an entry is shown.
using Destinacao = std::function<NiveisDaFonte(const Movimento&, const Fonte&)>;

NiveisDaFonte PorFonteNacional(const std::map<QString, QString>& nomes, const QString& codigo) {
    const auto nome = nomes.find(codigo);
    const Nivel fonte{SeVazio(RetiraMascara(codigo), "10000000"),
                      nome == nomes.end() ? "Sem Descrição Especifíca" : nome->second};
    return {fonte, fonte};
}

Destinacao DestinacaoDoEstado(const Contexto& contexto, const Fontes& fontes, const Plano& plano) {
    TDM& dm = contexto.dm;
    const QString uf = dm.Cliente().estado.toUpper();
    if (uf == u"MS" && contexto.exercicio >= 2014) {
        return [](const Movimento&, const Fonte& fonte) -> NiveisDaFonte {
            return {{SeVazio(fonte.grupo.codigo, "0") + SeVazio(fonte.codigo.codigo, "00"), fonte.codigo.nome},
                    fonte.vinculo};
        };
    }
    if (uf == u"PE") {
        dm.Mensagem("AGRUPAMENTO DO RELATÓRIO\nO agrupamento será por código de fonte e código de aplicação.",
                    MessageKind::Information);
        return [](const Movimento&, const Fonte& fonte) -> NiveisDaFonte {
            return {{fonte.codigo.codigo, fonte.codigo.nome + (fonte.vinculada ? " (VINCULADO)" : " (ORDINÁRIO)")},
                    fonte.vinculo};
        };
    }
    if (uf == u"RS")
        return [](const Movimento&, const Fonte& fonte) { return NiveisDaFonte(fonte.codigo, {}); };
    if (uf == u"RO")
        return
            [regra = AgrupamentoDeRondonia(dm, fontes)](const Movimento&, const Fonte& fonte) { return regra(fonte); };
    if (uf == u"MT") {
        return [](const Movimento&, const Fonte& fonte) -> NiveisDaFonte {
            const Nivel completa{fonte.grupo.codigo + '-' + fonte.codigo.codigo,
                                 fonte.codigo.nome + '-' + fonte.grupo.nome};
            return {fonte.codigo.codigo.isEmpty() ? Nivel() : completa, fonte.detalhe};
        };
    }
    if (uf == u"RN" && contexto.exercicio >= 2019) {
        return
            [nomes = LeNomes(contexto.livros, "SELECT FONTE_STN, NOME FROM FONTE_STN")](
                const Movimento& movimento, const Fonte&) { return PorFonteNacional(nomes, movimento.fonte.nacional); };
    }
    if (uf == u"BA") {
        return [&plano](const Movimento& movimento, const Fonte&) -> NiveisDaFonte {
            const Conta* n6 = plano.Busca(movimento.noPlano->n6);
            return {{movimento.noPlano->n6, n6 ? n6->titulo : QString()}, {movimento.conta, movimento.noPlano->titulo}};
        };
    }
    return [primeiro = fontes.PrimeiroGrupo(), semVinculo = uf == u"PI"](const Movimento&, const Fonte& fonte) {
        return NiveisDaFonte({SeVazio(fonte.grupo.codigo, primeiro), fonte.grupo.nome},
                             semVinculo ? Nivel() : fonte.vinculo);
    };
}

struct Linha {
    QString n1;
    QString vintipo;
    QString nome1;
    QString descricao;

    friend bool operator<(const Linha& a, const Linha& b) {
        return std::tie(a.n1, a.vintipo, a.nome1, a.descricao) < std::tie(b.n1, b.vintipo, b.nome1, b.descricao);
    }
};

std::map<Linha, Valores> Saldos(const Contexto& contexto) {
    const Razao razao(contexto, {kDisponibilidades}, {Detalhe::Fonte, Detalhe::FonteSTN});
    const Fontes fontes(contexto.livros);
    const Destinacao destinacaoDe = DestinacaoDoEstado(contexto, fontes, razao.Contas());
    const bool semTextoPadrao = QStringList{"PE", "PI", "RS"}.contains(contexto.dm.Cliente().estado.toUpper());
    const QString semNome = semTextoPadrao ? "" : "Sem Especificação";
    const auto linhaDe = [&](const Movimento& movimento) {
        CodigosDaFonte codigos = movimento.fonte;
        codigos.grupo = SeVazio(codigos.grupo, fontes.PrimeiroGrupo());
        const auto [fonte, aplicacao] = destinacaoDe(movimento, fontes.Busca(codigos));
        return Linha{fonte.codigo, aplicacao.codigo, SeVazio(fonte.nome.toUpper(), semNome),
                     SeVazio(aplicacao.nome, semNome)};
    };

    const Selecao selecao{.contas = {kDisponibilidades}, .medida = SaldoCredor};
    std::map<Linha, Valores> saldos;
    for (const auto& [linha, saldo] : razao.Totais(selecao, linhaDe))
        saldos[linha].exercicio = saldo;
    // An opening balance goes to the first line of its codes, whatever the names.
    for (const auto& [linha, saldo] : razao.Totais(selecao.Em(Janela::AteAbertura), linhaDe))
        saldos.lower_bound({linha.n1, linha.vintipo, {}, {}})->second.anterior += saldo;
    return saldos;
}

} // namespace

Table QuadroDeDestinacao(const Contexto& contexto) {
    Table linhas({{"N1", FieldType::Text, 13},
                  {"NOME1", FieldType::Text, 250},
                  {"VINTIPO", FieldType::Text, 30},
                  {"DESCRICAO", FieldType::Text, 250},
                  {"SALDO", FieldType::Money},
                  {"SALDO_ANTERIOR", FieldType::Money},
                  {"SIGLA", FieldType::Text, 30},
                  {"GRUPO", FieldType::Text, 30},
                  {"N2", FieldType::Text, 30},
                  {"NOME2", FieldType::Text, 250}});
    for (const auto& [linha, valores] : Saldos(contexto)) {
        if (!valores.Zerados())
            linhas.AppendValues({linha.n1, linha.nome1, linha.vintipo, linha.descricao, valores.exercicio,
                                 valores.anterior, "", linha.vintipo, linha.vintipo, linha.descricao});
    }
    return linhas;
}

Table TdmPCASPBalPatrAnexo::Carregar() const {
    Table linhas = QuadroDeDestinacao(MontaContexto(ambiente_, parametros_));
    PreencheSiglas(ambiente_, parametros_, Demonstrativo::DestinacaoDeRecursos, {{"CDSATIVO", linhas}});
    return linhas;
}

void TdmPCASPBalPatrAnexo::Imprimir(const Table& linhas) const {
    Relatorio relatorio = RelatorioDoDemonstrativo(ambiente_, parametros_, Demonstrativo::DestinacaoDeRecursos,
                                                   ":/src/statements/balance_sheet/destinacao_recursos.layout");
    relatorio.Add("Linhas", linhas);
    relatorio.Set({{"Tipo", parametros_.descTipoBalanco}, {"MostraCodigo", !ambiente_.dm.EstadoEh("BA")}});
    CarregarLayoutPadrao(ambiente_.dm, "dmPCASPBalPatrAnexo", relatorio);
    ImprimirRelatorioPadrao(ambiente_.dm, relatorio);
}

} // namespace statements
