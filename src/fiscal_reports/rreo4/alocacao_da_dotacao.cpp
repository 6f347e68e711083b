#include "fiscal_reports/rreo4/alocacao_da_dotacao.h"

#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/table/save_changes.h"

namespace fiscal_reports::rreo4 {
namespace {

constexpr const char* kColunasDeAlteracao[] = {"DOT_ALTER_1", "DOT_ALTER_2", "DOT_ALTER_3",
                                               "DOT_ALTER_4", "DOT_ALTER_5", "DOT_ALTER_6"};

// clang-format off
constexpr Subdivisao kSubdivisoes[] = {
    {"3.1.90.91.00", "3.1.90.91.01", " PRECATORIOS - ATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.02", " PRECATORIOS - ATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.08", " SENTENCA JUDICIAL - ATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.09", " SENTENCA JUDICIAL - INATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.10", " SENTENÇA JUDICIAL - PENSIONISTA CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.11", " SENTENCA JUDICIAL - ATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.12", " SENTENCA JUDICIAL - INATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.13", " SENTENCA JUDICIAL - PENSIONISTA MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.14", " SENT.JUD.NAO TRANS JULG ATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.15", " SENT.JUD.NAO TRANS JULG INATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.16", " SENT.JUD.NAO TRANS.JULG PENSIONISTA CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.17", " SENT.JUD.NAO TRANS.JULG ATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.18", " SENT.JUD.NAO TRANS.JULG INATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.19", " SENT.JUD.NAO TRANS.JULG PENSIONISTA MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.20", " DEPÓSITOS JUDICIAIS"},
    {"3.1.90.91.00", "3.1.90.91.23", " PRECATORIOS - INATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.24", " PRECATORIOS - INATIVOS MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.25", " HONORARIOS SUCUMBENCIAIS DE PRECATORIOS"},
    {"3.1.90.91.00", "3.1.90.91.26", " SENTENCA JUDICIAL DE PEQ VALOR - ATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.27", " SENTENÇA JUDICIAL DE PEQ VALOR - ATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.28", " SENTENÇA JUDICIAL DE PEQ VALOR - INATIVO CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.29", " SENTENÇA JUDICIAL DE PEQ VALOR - INATIVO MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.30", " SENTENCA JUDICIAL DE PEQ VALOR - PENSIONISTA CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.31", " SENTENÇA JUDICIAL DE PEQ VALOR - PENSIONISTA MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.36", " PRECATORIOS - PENSIONISTA CIVIL"},
    {"3.1.90.91.00", "3.1.90.91.37", " PRECATORIOS - PENSIONISTA MILITAR"},
    {"3.1.90.91.00", "3.1.90.91.97", " OUTROS PRECATÓRIOS JUDICIAIS"},
    {"3.1.90.91.00", "3.1.90.91.99", " OUTRAS SENTENCAS JUDICIAIS"},
    {"3.1.90.92.00", "3.1.90.92.01", " APOSENTADORIAS, RESERVA REMUNERADA E REFORMAS"},
    {"3.1.90.92.00", "3.1.90.92.03", " PENSOES DO RPPS E DO MILITAR"},
    {"3.1.90.92.00", "3.1.90.92.04", " CONTRATACAO POR TEMPO DETERMINADO"},
    {"3.1.90.92.00", "3.1.90.92.05", " OUTROS BENEF.PREVID.DO SERVIDOR OU DO MILITAR"},
    {"3.1.90.92.00", "3.1.90.92.07", " CONTRIB. A ENTIDADES FECHADAS DE PREVIDENCIA"},
    {"3.1.90.92.00", "3.1.90.92.11", " VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
    {"3.1.90.92.00", "3.1.90.92.12", " VENCIMENTOS E VANTAGENS FIXAS-PESSOAL MILITAR"},
    {"3.1.90.92.00", "3.1.90.92.13", " OBRIGACOES PATRONAIS"},
    {"3.1.90.92.00", "3.1.90.92.16", " OUTRAS DESPESAS VARIAVEIS - PESSOAL CIVIL"},
    {"3.1.90.92.00", "3.1.90.92.17", " OUTRAS DESPESAS VARIAVEIS - PESSOAL MILITAR"},
    {"3.1.90.92.00", "3.1.90.92.59", " PENSÕES ESPECIAIS"},
    {"3.1.90.92.00", "3.1.90.92.91", " SENTENCAS JUDICIAIS"},
    {"3.1.90.92.00", "3.1.90.92.94", " INDENIZACOES E RESTITUICOES TRABALHISTAS"},
    {"3.1.90.92.00", "3.1.90.92.96", " RESSARCIMENTO DE DESPESAS COM PESSOAL REQUISITADO"},
    {"3.1.90.92.00", "3.1.90.92.98", " INDENIZAÇÕES POR DEMISSÃO E COM PROGRAMAS DE INCENTIVOS À DEMISSÃO VOLUNTÁRIA - TRAB. ATIVO CIVIL"},
    {"3.1.90.92.00", "3.1.90.92.99", " OUTRAS DESPESAS DE EXERCICIOS ANTERIORES"},
    {"3.1.90.94.00", "3.1.90.94.01", " INDENIZACOES E RESTITUICOES TRAB. ATIVO CIVIL"},
    {"3.1.90.94.00", "3.1.90.94.02", " INDENIZACOES E RESTITUICOES TRAB. ATIVO MIL."},
    {"3.1.90.94.00", "3.1.90.94.03", " INDENIZACOES E RESTITUICOES TRAB. INAT. CIVIL"},
    {"3.1.90.94.00", "3.1.90.94.04", " INDENIZACOES E RESTITUICOES TRAB. INAT. MIL."},
    {"3.1.90.94.00", "3.1.90.94.06", " INDENIZACOES E RESTITUICOES TRAB.PENS.MILITAR"},
    {"3.1.90.94.00", "3.1.90.94.13", " INDENIZACOES E RESTITUICOES TRAB.PENS.CIVIL"},
    {"3.1.90.94.00", "3.1.90.94.14", " COMPENSACAO PECUNIÁRIA - LEI 7.963/1989"},
    {"3.1.90.94.00", "3.1.90.94.15", " IND.LIC.ESP(MP 2215-10/2001 E LEI 10486/2002)"},
    {"3.1.90.94.00", "3.1.90.94.98", " INDENIZAÇÕES POR DEMISSÃO E COM PROGRAMAS DE INCENTIVOS À DEMISSÃO VOLUNTÁRIA - TRAB. ATIVO CIVIL"},
    {"3.1.90.94.00", "3.1.90.94.99", " OUTRAS INDENIZAÇÕES E RESTITUIÇÕES TRABALHISTAS"},
};
// clang-format on

// The plan's sheets of the three categories, with their changes in the period.
constexpr auto kCategorias = R"(
    SELECT D.CATEC AS CATEGORIA, SUM(D.DOTAC) AS DOTACAO,
           SUM((SELECT SUM(A.VALOR) FROM DESALD A
                WHERE A.FICHA = D.FICHA AND A.DTLAN BETWEEN :inicio AND :fim)) AS VALOR_ALTER
    FROM DESDIS D
    JOIN TABEMPRESA TB ON TB.EMPRESA = D.EMPRESA
    WHERE (D.CATEC LIKE '3.1.90.91%' OR D.CATEC LIKE '3.1.90.92%' OR D.CATEC LIKE '3.1.90.94%')
      AND D.EXTRA = 'N' AND :plano
    GROUP BY D.CATEC
    ORDER BY D.CATEC)";

} // namespace

std::span<const Subdivisao> SubdivisoesDaDotacao() {
    return kSubdivisoes;
}

AlocacaoDaDotacao::AlocacaoDaDotacao(TDM& dm, db::Connection& conexao, int bimestre, QDate inicio, QDate fim)
    : dm_(dm), conexao_(conexao), bimestre_(bimestre), inicio_(inicio), fim_(fim) {
    if (bimestre < 1 || bimestre > 6)
        throw Error(QString("O bimestre deve ser de 1 a 6, e não %1.").arg(bimestre));
}

const char* AlocacaoDaDotacao::ColunaDaAlteracao() const {
    return kColunasDeAlteracao[bimestre_ - 1];
}

bool AlocacaoDaDotacao::MONTA_TABELA_AUXILIAR_DOTACAO(QChar plano) {
    try {
        db::Transaction transacao(conexao_);
        for (const Subdivisao& subdivisao : kSubdivisoes) {
            conexao_.Execute(R"(
                INSERT INTO ANEXO_RREO_04_AUXILIAR (CATEC, CATEC_DESDOBRO, DESCRICAO, TIPO_PLANO, DOT_INICIAL,
                    DOT_ALTER_1, DOT_ALTER_2, DOT_ALTER_3, DOT_ALTER_4, DOT_ALTER_5, DOT_ALTER_6)
                VALUES (:categoria, :desdobro, :descricao, :plano, 0, 0, 0, 0, 0, 0, 0))",
                             {{"categoria", subdivisao.categoria},
                              {"desdobro", subdivisao.desdobro},
                              {"descricao", QString::fromUtf8(subdivisao.descricao)},
                              {"plano", QString(plano)}});
        }
        transacao.Commit();
        return true;
    } catch (const std::exception& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

void AlocacaoDaDotacao::APAGA_TABELA() {
    conexao_.Execute("DELETE FROM ANEXO_RREO_04_AUXILIAR WHERE (SELECT MEXER FROM CADCLI) = 2020");
}

void AlocacaoDaDotacao::BUSCA_DADOS_AUXILIAR() {
    previdenciario_ = Carrega(u'P');
    financeiro_ = Carrega(u'F');
}

AlocacaoDaDotacao::Plano AlocacaoDaDotacao::Carrega(QChar tipo) {
    const QString alteracao = ColunaDaAlteracao();
    Table alocacoes({{"CATEC_DESDOBRO", FieldType::Text, 12},
                     {"CATEC", FieldType::Text, 12},
                     {"DESCRICAO", FieldType::Text, 150},
                     {"DOT_INICIAL", FieldType::Money},
                     {alteracao, FieldType::Money},
                     {"TIPO_PLANO", FieldType::Text, 1}});
    for (const db::Row& row :
         conexao_.Query(db::Sql("SELECT CATEC_DESDOBRO, CATEC, DESCRICAO, DOT_INICIAL, ") + db::Sql::Name(alteracao) +
                        db::Sql(" AS ALTERACAO, TIPO_PLANO FROM ANEXO_RREO_04_AUXILIAR WHERE TIPO_PLANO = :plano "
                                "ORDER BY CATEC, CATEC_DESDOBRO",
                                {{"plano", QString(tipo)}}))) {
        alocacoes.Append({{"CATEC_DESDOBRO", row.Text("CATEC_DESDOBRO")},
                          {"CATEC", row.Text("CATEC")},
                          {"DESCRICAO", row.Text("DESCRICAO")},
                          {"DOT_INICIAL", row.Money("DOT_INICIAL").Rounded()},
                          {alteracao, row.Money("ALTERACAO").Rounded()},
                          {"TIPO_PLANO", row.Text("TIPO_PLANO")}});
    }

    const db::Condition doPlano =
        dm_.Exercicio() == 2019
            ? db::Condition("TB.TIPO = 8 AND TB.TIPO_PLANO_PREV = :plano", {{"plano", QString(tipo)}})
            : db::Condition("D.FONTE_STN LIKE :fonte", {{"fonte", tipo == u'P' ? "_.410%" : "_.420%"}});
    Plano plano{TrackedTable(std::move(alocacoes)), {}};
    for (const db::Row& row : conexao_.Query(kCategorias, {{"inicio", inicio_}, {"fim", fim_}, {"plano", doPlano}})) {
        CategoriaDaDotacao categoria{row.Text("CATEGORIA"), row.Money("DOTACAO"), row.Money("VALOR_ALTER"), {}, {}};
        categoria.dotacaoRestante = categoria.dotacao;
        categoria.alteracaoRestante = categoria.alteracao;
        for (const Row& alocacao : plano.alocacoes.Rows()) {
            if (alocacao.Text("CATEC") == categoria.categoria) {
                categoria.dotacaoRestante -= alocacao.Money("DOT_INICIAL");
                categoria.alteracaoRestante -= alocacao.Money(alteracao);
            }
        }
        plano.categorias.push_back(std::move(categoria));
    }
    return plano;
}

const std::vector<CategoriaDaDotacao>& AlocacaoDaDotacao::Categorias(QChar plano) const {
    return DoPlano(plano).categorias;
}

const TrackedTable& AlocacaoDaDotacao::Alocacoes(QChar plano) const {
    return DoPlano(plano).alocacoes;
}

CategoriaDaDotacao* AlocacaoDaDotacao::Categoria(Plano& plano, const QString& categoria) {
    const auto achada = std::ranges::find(plano.categorias, categoria, &CategoriaDaDotacao::categoria);
    return achada == plano.categorias.end() ? nullptr : &*achada;
}

void AlocacaoDaDotacao::Altera(QChar tipo, const QString& desdobro, Currency dotacaoInicial, Currency alteracao) {
    Plano& plano = DoPlano(tipo);
    const std::optional<int> indice = plano.alocacoes.Rows().Locate({{"CATEC_DESDOBRO", desdobro}});
    if (!indice)
        throw Error("O desdobramento " + desdobro + " não está na tabela de dotações do plano.");
    const Row& antes = plano.alocacoes.Rows()[*indice];
    if (CategoriaDaDotacao* categoria = Categoria(plano, antes.Text("CATEC"))) {
        categoria->dotacaoRestante -= dotacaoInicial.Rounded() - antes.Money("DOT_INICIAL");
        categoria->alteracaoRestante -= alteracao.Rounded() - antes.Money(ColunaDaAlteracao());
    }
    plano.alocacoes.Set(*indice,
                        {{"DOT_INICIAL", dotacaoInicial.Rounded()}, {ColunaDaAlteracao(), alteracao.Rounded()}});
}

void AlocacaoDaDotacao::ZERA_REGISTRO(int escolha, const QString& categoria) {
    if (escolha != 0 && escolha != 1)
        return;
    const QChar tipo = escolha == 0 ? u'P' : u'F';
    std::vector<QString> desdobros;
    for (const Row& alocacao : DoPlano(tipo).alocacoes.Rows()) {
        if (alocacao.Text("CATEC") == categoria)
            desdobros.push_back(alocacao.Text("CATEC_DESDOBRO"));
    }
    for (const QString& desdobro : desdobros)
        Altera(tipo, desdobro, Currency(), Currency());
}

bool AlocacaoDaDotacao::Salva(QChar tipo, const QString& categoria) {
    Plano& plano = DoPlano(tipo);
    if (const CategoriaDaDotacao* mostrada = Categoria(plano, categoria);
        mostrada && (!mostrada->dotacaoRestante.IsZero() || !mostrada->alteracaoRestante.IsZero())) {
        dm_.Mensagem("Os valores da dotação restante e da alteração restantes devem estar zeradas!",
                     MessageKind::Information);
        return false;
    }
    try {
        SaveChanges(conexao_, {.table = "ANEXO_RREO_04_AUXILIAR", .key = {"CATEC", "CATEC_DESDOBRO", "TIPO_PLANO"}},
                    plano.alocacoes);
    } catch (const std::exception&) {
        dm_.Mensagem("Erro ao tentar salvar!", MessageKind::Information);
        return false;
    }
    dm_.Mensagem("Salvo com sucesso!", MessageKind::Information);
    return true;
}

} // namespace fiscal_reports::rreo4
