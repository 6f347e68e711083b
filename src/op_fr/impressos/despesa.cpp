// The budget law's expense as printed by body and function, by programme of work and by resource link.
#include "core/dm.h"
#include "core/print/header.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "op_fr/orcamento/programa_de_trabalho.h"
#include "platform/db/connection.h"

namespace op_fr {
namespace {

// The bodies and functions, and what each is given, as annex 9 of the budget law prints them.
void AcrescentaOrgaosEFuncoes(Relatorio& relatorio, db::Connection& conexao, const DespesaFixada& despesa) {
    const auto orgaos = NomesDosOrgaos(conexao);
    std::map<std::tuple<QString, QString, QString>, Currency> porFuncao;
    std::map<std::pair<QString, QString>, Currency> porOrgao;
    std::map<QString, Currency> somenteFuncao;
    for (const Dotacao& dotacao : despesa.dotacoes) {
        porFuncao[{dotacao.poder, dotacao.orgao, dotacao.funcao}] += dotacao.valor;
        porOrgao[{dotacao.poder, dotacao.orgao}] += dotacao.valor;
        somenteFuncao[dotacao.funcao] += dotacao.valor;
    }
    Table linhas({{"PODER"}, {"ORGAO"}, {"NOMEORGAO"}, {"FUNCAO"}, {"NOMEFUNCAO"}, {"TOTAL", FieldType::Money}});
    for (const auto& [chave, valor] : porFuncao) {
        const auto& [poder, orgao, funcao] = chave;
        linhas.AppendValues({poder, orgao, orgaos.value({poder, orgao}), funcao, despesa.funcoes.value(funcao), valor});
    }
    Table resumoOrgaos({{"PODER"}, {"ORGAO"}, {"NOME"}, {"TOTAL", FieldType::Money}});
    for (const auto& [chave, valor] : porOrgao)
        resumoOrgaos.AppendValues({chave.first, chave.second, orgaos.value(chave), valor});
    Table resumoFuncoes({{"FUNCAO"}, {"NOME"}, {"TOTAL", FieldType::Money}});
    for (const auto& [funcao, valor] : somenteFuncao)
        resumoFuncoes.AppendValues({funcao, despesa.funcoes.value(funcao), valor});
    relatorio.Add("Linhas", std::move(linhas));
    relatorio.Add("Orgaos", std::move(resumoOrgaos));
    relatorio.Add("Funcoes", std::move(resumoFuncoes));
}

// Where annex 7 of the budget law puts the special operations.
enum class OperacoesEspeciais { ComoAtividades, AParte };

Table ProgramaDeTrabalho(const DespesaFixada& despesa, std::optional<int> empresa, OperacoesEspeciais operacoes) {
    struct Linha {
        QString tipo;
        std::array<Currency, 3> valores; // activities, projects, special operations
    };
    using Chave = std::tuple<QString, QString, QString, QString, QString, QString>;
    std::map<Chave, Linha> linhas;
    for (const Dotacao& d : despesa.dotacoes) {
        const auto projeto = despesa.projetosAtividades.find(d.projativ);
        const auto acao = despesa.acoes.find({d.projativ, d.acao});
        if (!d.DaEntidade(empresa) || projeto == despesa.projetosAtividades.end() || !projeto->tipo ||
            acao == despesa.acoes.end() || !despesa.funcoes.contains(d.funcao) ||
            !despesa.subfuncoes.contains(d.subfuncao) || !despesa.programas.contains(d.programa))
            continue;
        size_t coluna = 0;
        QString tipo = "A";
        if (projeto->tipo == TipoDeAcao::Projeto) {
            coluna = 1;
            tipo = "J";
        } else if (projeto->tipo == TipoDeAcao::OperacaoEspecial && operacoes == OperacoesEspeciais::AParte) {
            coluna = 2;
            tipo = "J";
        }
        Linha& linha = linhas[{d.funcao, d.subfuncao, d.programa, d.funcional, *acao, tipo}];
        linha.tipo = tipo;
        linha.valores[coluna] += d.valor;
    }
    Table tabela({{"FUNCAO"},
                  {"NFUNCAO"},
                  {"SUBFUNCAO"},
                  {"NSUBFUNCAO"},
                  {"PROGRAMA"},
                  {"PNOME"},
                  {"CFPRO"},
                  {"NOMEPROJATIV"},
                  {"TIPO"},
                  {"ATIV", FieldType::Money},
                  {"PROJ", FieldType::Money},
                  {"OPER", FieldType::Money},
                  {"TOTAL", FieldType::Money}});
    for (const auto& [chave, linha] : linhas) {
        const auto& [funcao, subfuncao, programa, funcional, nome, tipo] = chave;
        const auto& [ativ, proj, oper] = linha.valores;
        tabela.AppendValues({funcao, despesa.funcoes.value(funcao), subfuncao, despesa.subfuncoes.value(subfuncao),
                             programa, despesa.programas.value(programa), funcional, nome, tipo, ativ, proj, oper,
                             ativ + proj + oper});
    }
    return tabela;
}

void ImprimeProgramaDeTrabalho(TDM& dm, int empresa, std::optional<int> daEntidade, OperacoesEspeciais operacoes) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorio7"}, "programa_de_trabalho");
    const DespesaFixada despesa = DespesaFixada::Carrega(dm.Conexao());
    relatorio->Add("Linhas", ProgramaDeTrabalho(despesa, daEntidade, operacoes));
    relatorio->Set("Entidade", daEntidade ? LinhaDaEntidade(dm, *daEntidade) : QString());
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeOrgaosEFuncoes(TDM& dm, int empresa, const QString& lei) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorioorgfun"}, "orgaos_e_funcoes");
    AcrescentaOrgaosEFuncoes(*relatorio, dm.Conexao(), DespesaFixada::Carrega(dm.Conexao()));
    relatorio->Set({{"Lei", lei}, {"RotuloOrgao", "Orgão:"}, {"Entidade", ""}});
    ImprimirRelatorioPadrao(dm, *relatorio);
}

struct ParteDoVinculo {
    Currency ordinario;
    Currency vinculado;
    Currency indireta;

    Currency Total() const { return ordinario + vinculado + indireta; }
};

void PreencheVinculo(Relatorio& relatorio, TDM& dm, const DespesaFixada& despesa, const QString& indireta) {
    QMap<int, QString> administracao;
    for (const db::Row& row : dm.Conexao().Query("SELECT EMPRESA, ADM FROM TABEMPRESA"))
        administracao[row.Int("EMPRESA")] = row.Text("ADM").trimmed();

    // The direct administration is split by link; the indirect is only the entities of that mark, so that those of
    // the other mark are in no column.
    std::map<QString, ParteDoVinculo> porFuncao;
    std::map<std::pair<QString, QString>, ParteDoVinculo> porSubfuncao;
    std::map<std::tuple<QString, QString, QString>, ParteDoVinculo> porPrograma;
    for (const Dotacao& d : despesa.dotacoes) {
        const QString adm = administracao.value(d.empresa);
        const bool direta = adm.isEmpty() || adm == "D";
        if (!direta && adm != indireta)
            continue;
        const auto soma = [&](ParteDoVinculo& parte) {
            (!direta ? parte.indireta : d.vinculada ? parte.vinculado : parte.ordinario) += d.valor;
        };
        soma(porFuncao[d.funcao]);
        soma(porSubfuncao[{d.funcao, d.subfuncao}]);
        soma(porPrograma[{d.funcao, d.subfuncao, d.programa}]);
    }
    Table linhas({{"FUNCAO"}, {"NOMEFUN"}, {"SUBFUNCAO"}, {"NOMESUB"}, {"PROGRAMA"}, {"NOMEPROGRAMA"}});
    for (const char* nivel : {"F", "S", "P"}) {
        for (const char* parte : {"ORD", "VINC", "IND", "TOT"})
            linhas.AddField({QString("%1_%2").arg(nivel, parte), FieldType::Money});
    }
    const auto valores = [](const ParteDoVinculo& p) {
        return std::vector<Value>{p.ordinario, p.vinculado, p.indireta, p.Total()};
    };
    ParteDoVinculo total;
    for (const auto& [chave, programa] : porPrograma) {
        const auto& [funcao, subfuncao, codigo] = chave;
        std::vector<Value> linha{funcao, despesa.funcoes.value(funcao),  subfuncao, despesa.subfuncoes.value(subfuncao),
                                 codigo, despesa.programas.value(codigo)};
        for (const ParteDoVinculo& parte : {porFuncao[funcao], porSubfuncao[{funcao, subfuncao}], programa})
            std::ranges::copy(valores(parte), std::back_inserter(linha));
        linhas.AppendValues(linha);
        total.ordinario += programa.ordinario;
        total.vinculado += programa.vinculado;
        total.indireta += programa.indireta;
    }
    relatorio.Add("Linhas", std::move(linhas));
    relatorio.Set({{"TotalOrdinario", total.ordinario},
                   {"TotalVinculado", total.vinculado},
                   {"TotalIndireta", total.indireta},
                   {"TotalGeral", total.Total()}});
}

} // namespace

void ImprimeDotacoesPorOrgao(TDM& dm, int empresa) {
    // This annex prints the law whether or not the parameters ask for it.
    ImprimeOrgaosEFuncoes(dm, empresa, LeiDoOrcamento(dm.Conexao()));
}

void ImprimeDespesaPorOrgaoEFuncao(TDM& dm, int empresa) {
    ImprimeOrgaosEFuncoes(dm, empresa, RetornaLeiData(dm.Conexao(), dm.Exercicio()));
}

void ImprimeProgramaDeTrabalho(TDM& dm, int empresa) {
    // As the file of this annex does, the special operations go among the activities.
    ImprimeProgramaDeTrabalho(dm, empresa, std::nullopt, OperacoesEspeciais::ComoAtividades);
}

void ImprimeProgramaDaUnidade(TDM& dm, int empresa) {
    ImprimeProgramaDeTrabalho(dm, empresa, empresa, OperacoesEspeciais::AParte);
}

void ImprimeObrasEServicos(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio = AbreRelatorio({dm, dm.Exercicio(), empresa}, "obras_e_servicos");
    const DespesaFixada despesa = DespesaFixada::Carrega(dm.Conexao());
    Table linhas({{"FUNCAO"},
                  {"NFUNCAO"},
                  {"SUBFUNCAO"},
                  {"NSUBFUNCAO"},
                  {"PROGRAMA"},
                  {"NPROGRAMA"},
                  {"PROJATIV"},
                  {"NPROJATIV"},
                  {"VL_PASSAGEM", FieldType::Money},
                  {"VL_CONSULTORIA", FieldType::Money},
                  {"VL_PF", FieldType::Money},
                  {"VL_PJ", FieldType::Money},
                  {"VL_OBRAS", FieldType::Money},
                  {"VL_TOTAL", FieldType::Money}});
    for (const auto& [codigo, valores] : ObrasEServicosPorProjeto(despesa)) {
        std::vector<Value> linha{codigo.funcao,    despesa.funcoes.value(codigo.funcao),
                                 codigo.subfuncao, despesa.subfuncoes.value(codigo.subfuncao),
                                 codigo.programa,  despesa.programas.value(codigo.programa),
                                 codigo.projativ,  despesa.projetosAtividades.value(codigo.projativ).nome};
        Currency total;
        for (const Currency valor : valores) {
            linha.emplace_back(valor);
            total += valor;
        }
        linha.emplace_back(total);
        linhas.AppendValues(linha);
    }
    relatorio->Add("Linhas", std::move(linhas));
    const Cabecalho entidade = PreencheCdsCabecalho(dm, empresa);
    // Its form has no law line.
    relatorio->Set({{"Entidade", entidade.nome}, {"AnoDe", QString("Ano de %1").arg(dm.Exercicio())}, {"Lei", ""}});
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeDespesaPorVinculo(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::ImprimeSem, "relatorio8"}, "vinculo");
    // The file of this annex takes every entity as indirect administration; its print, those marked X.
    PreencheVinculo(*relatorio, dm, DespesaFixada::Carrega(dm.Conexao()), "X");
    relatorio->Set("Entidade", "");
    ImprimirRelatorioPadrao(dm, *relatorio);
}

void ImprimeDespesaPorOrgaoEFuncao(TDM& dm, const Recorte& recorte) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "relatorioorgfun", "orgaos_e_funcoes");
    AcrescentaOrgaosEFuncoes(relatorio, dm.Conexao(), DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes));
    relatorio.Set("RotuloOrgao", TemLegislativo(dm.Conexao()) ? "ORGÃO" : "UNIDADE");
    ImprimirRelatorioPadrao(dm, relatorio);
    if (recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANXL09", "Anexo 9 - Demonstração da Despesa por Orgãos e Funções", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

void ImprimeProgramaDeTrabalho(TDM& dm, const Recorte& recorte, bool emObrasEServicos) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, emObrasEServicos ? "Relatorio7MT" : "relatorio7",
                                        emObrasEServicos ? "programa_anual" : "programa_de_trabalho");
    relatorio.Add("Linhas", ProgramaDeTrabalho(DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes), std::nullopt,
                                               OperacoesEspeciais::AParte));
    ImprimirRelatorioPadrao(dm, relatorio);
    if (PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANX07", "Quadro 07 - Demonstrativo da Despesa por Programa", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

void ImprimeDespesaPorVinculo(TDM& dm, const Recorte& recorte) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "relatorio8", "vinculo");
    PreencheVinculo(relatorio, dm, DespesaFixada::Carrega(dm.Conexao(), recorte.dotacoes), "I");
    ImprimirRelatorioPadrao(dm, relatorio);
    if (recorte.consolidado && PublicaNaTransparencia(dm.Conexao()))
        SALVA_WEB(dm, "LOA_ANXL08", "Programa de Trabalho Conforme o Vinculo", relatorio,
                  "Anexos - Conforme LEI 4.320");
}

} // namespace op_fr
