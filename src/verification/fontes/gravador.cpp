#include "verification/fontes/gravador.h"

#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "verification/fontes/listas.h"

#include <span>

namespace verification::fontes {
namespace {

struct Layout {
    const char* tabela;
    std::vector<const char*> colunas; // In the lists' order.
    int chaves;
};

const Layout& LayoutDe(Tabela tabela) {
    static const std::map<Tabela, Layout> kLayouts = {
        {Tabela::FonteStn, {"FONTE_STN", {"FONTE_STN", "NOME"}, 1}},
        {Tabela::FonIndUso, {"FONINDUSO", {"FONINDUSO", "DESCRICAO"}, 1}},
        {Tabela::FonGrupo, {"FONGRUPO", {"FONGRUPO", "FONTIPO", "FONGRUPODESC"}, 1}},
        {Tabela::FonCodigo, {"FONCODIGO", {"FONCODIGO", "TIPO", "VINCULADO", "FONCODIGODESC"}, 1}},
        {Tabela::FonRo, {"FONRO", {"FONRO", "DESCRICAO"}, 1}},
        {Tabela::VinCodigo, {"VINCODIGO", {"VINGRUPO", "VINCODIGO", "VINCODIGONOME"}, 2}},
    };
    return kLayouts.at(tabela);
}

QString Marcas(qsizetype quantas) {
    QStringList marcas(quantas, "?");
    return marcas.join(", ");
}

// The columns between the keys and the name: a code's type and link, a group's type.
std::span<const char* const> Atributos(const Layout& layout) {
    return std::span(layout.colunas).subspan(layout.chaves, layout.colunas.size() - layout.chaves - 1);
}

// UPDATE OR INSERT for the upserts; MERGE for the rest, whose WHEN MATCHED writes the attributes of a row that keeps
// its name, and is left out for the codes that are only added when missing.
QString Sql(const Layout& layout, Modo modo) {
    QStringList colunas;
    for (const char* coluna : layout.colunas)
        colunas << coluna;
    const QStringList chaves = colunas.mid(0, layout.chaves);
    if (modo == Modo::Substitui)
        return QString("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
            .arg(layout.tabela, colunas.join(", "), Marcas(colunas.size()), chaves.join(", "));
    QStringList busca;
    for (const QString& chave : chaves)
        busca << "T." + chave + " = ?";
    QStringList atributos;
    if (modo == Modo::MantemNome)
        for (const char* atributo : Atributos(layout))
            atributos << QString(atributo) + " = ?";
    const QString casado = atributos.isEmpty() ? QString() : " WHEN MATCHED THEN UPDATE SET " + atributos.join(", ");
    return QString("MERGE INTO %1 T USING RDB$DATABASE ON %2%3 WHEN NOT MATCHED THEN INSERT (%4) VALUES (%5)")
        .arg(layout.tabela, busca.join(" AND "), casado, colunas.join(", "), Marcas(colunas.size()));
}

// A group is looked up by its number, as the suite has always done, so that a group stored as "38" is the one that
// "038" renames.
const char* const kAtualizaGrupo =
    "UPDATE VINGRUPO SET VINGRUPO = ?, VINGRUPONOME = ? WHERE VINGRUPO = CAST(? AS BIGINT)";
const char* const kInsereGrupo = "INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES (?, ?)";
const char* const kAcrescentaGrupo = "MERGE INTO VINGRUPO T USING RDB$DATABASE ON T.VINGRUPO = CAST(? AS BIGINT) "
                                     "WHEN NOT MATCHED THEN INSERT (VINGRUPO, VINGRUPONOME) VALUES (?, ?)";
const char* const kAtualizaPadrao = "UPDATE VINCODIGO SET VINGRUPO = ?, VINCODIGONOME = ?, PADRAO = 'S' "
                                    "WHERE VINGRUPO = CAST(? AS BIGINT) AND VINCODIGO = '000'";
const char* const kInserePadrao =
    "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES (?, '000', ?, 'S')";
const char* const kAcrescentaPadrao =
    "MERGE INTO VINCODIGO T USING RDB$DATABASE ON T.VINGRUPO = CAST(? AS BIGINT) AND T.VINCODIGO = '000' "
    "WHEN NOT MATCHED THEN INSERT (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES (?, '000', ?, 'S')";
const char* const kMarcaPadrao =
    "MERGE INTO VINCODIGO T USING RDB$DATABASE ON T.VINGRUPO = CAST(? AS BIGINT) AND T.VINCODIGO = '000' "
    "WHEN MATCHED THEN UPDATE SET PADRAO = 'S' "
    "WHEN NOT MATCHED THEN INSERT (VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) VALUES (?, '000', ?, 'S')";

// A source group's type is stored only when it holds more than blanks; FONRO is found by its integer value.
Value Campo(Tabela tabela, int coluna, const QString& texto) {
    if (tabela == Tabela::FonGrupo && coluna == 1 && texto.trimmed().isEmpty())
        return {};
    if (tabela == Tabela::FonRo && coluna == 0)
        return Inteiro(texto);
    return texto;
}

} // namespace

Gravador::Gravador(db::Connection& conexao, QString& erros) : conexao_(conexao), erros_(erros) {}

Gravador::~Gravador() = default;

void Gravador::Grava(Tabela tabela, Modo modo, const QStringList& campos, const QString& provisorio) {
    QStringList linha = campos;
    if (linha.last().startsWith(kNomeAPreencher)) {
        const QString codigo = linha.last().mid(kNomeAPreencher.size());
        linha.last() = !codigo.isEmpty() ? codigo : !provisorio.isEmpty() ? provisorio : linha.first();
        modo = modo == Modo::Substitui ? Modo::MantemNome : Modo::AcrescentaFaltante;
    }
    if (tabela == Tabela::VinGrupo)
        return GravaVinculo(modo, linha);
    try {
        const Layout& layout = LayoutDe(tabela);
        if (linha.size() != qsizetype(layout.colunas.size()))
            throw Error(QString("A linha \"%1\" da lista de %2 não tem %3 campos.")
                            .arg(linha.join(" | "), layout.tabela)
                            .arg(layout.colunas.size()));
        std::vector<Value> valores;
        if (modo != Modo::Substitui)
            for (int coluna = 0; coluna < layout.chaves; ++coluna)
                valores.push_back(Campo(tabela, coluna, linha[coluna]));
        if (modo == Modo::MantemNome)
            for (int coluna = layout.chaves; coluna < linha.size() - 1; ++coluna)
                valores.push_back(Campo(tabela, coluna, linha[coluna]));
        for (int coluna = 0; coluna < linha.size(); ++coluna)
            valores.push_back(Campo(tabela, coluna, linha[coluna]));
        Comando(Sql(layout, modo)).Execute(valores);
    } catch (const db::DatabaseError& erro) {
        // A code that someone else wrote meanwhile is as good as one that was there.
        if (modo == Modo::Substitui || erro.GetKind() != db::DatabaseError::Kind::DuplicateKey)
            Registra(erro);
    } catch (const Error& erro) {
        Registra(erro);
    }
}

void Gravador::Prepara(Tabela tabela, Modo modo) {
    if (tabela != Tabela::VinGrupo) {
        Comando(Sql(LayoutDe(tabela), modo));
        return;
    }
    const bool acrescenta = modo == Modo::AcrescentaFaltante;
    for (const char* sql : acrescenta ? std::vector{kAcrescentaGrupo, kAcrescentaPadrao}
                                      : std::vector{kAtualizaGrupo, kInsereGrupo, kAtualizaPadrao, kInserePadrao})
        Comando(sql);
}

// The group and its default code 000, each a step of its own. A group that keeps its name still marks its code 000
// as the default.
void Gravador::GravaVinculo(Modo modo, const QStringList& campos) {
    const QString& grupo = campos.value(0);
    const QString& nome = campos.value(1);
    const QString nomeDoCodigo = campos.value(2).trimmed().isEmpty() ? nome : campos.value(2);
    const auto grava = [&](const char* atualiza, const char* acrescenta, const char* insere, const QString& texto) {
        try {
            const qint64 numero = Inteiro(grupo);
            if (modo != Modo::Substitui)
                return Comando(acrescenta).Execute({numero, grupo, texto});
            db::Statement& update = Comando(atualiza);
            update.Execute({grupo, texto, numero});
            if (update.AffectedRows() == 0)
                Comando(insere).Execute({grupo, texto});
        } catch (const Error& erro) {
            Registra(erro);
        }
    };
    grava(kAtualizaGrupo, kAcrescentaGrupo, kInsereGrupo, nome);
    grava(kAtualizaPadrao, modo == Modo::MantemNome ? kMarcaPadrao : kAcrescentaPadrao, kInserePadrao, nomeDoCodigo);
}

db::Statement& Gravador::Comando(const QString& sql) {
    auto found = comandos_.find(sql);
    if (found == comandos_.end())
        found = comandos_.emplace(sql, db::Statement(conexao_, sql)).first;
    return found->second;
}

void Gravador::Registra(const Error& erro) {
    erros_ = "Erro :" + erro.Message();
    ++falhas_;
}

} // namespace verification::fontes
