#include "statements/trial_balance/mesmo_codigo.h"

namespace statements {

bool BalancoGeralDeSP(const TDM& dm) {
    return dm.EstadoEh("SP") && dm.Cliente().tipoBalanco == u"G";
}

std::optional<int> CodigoAudesp(db::Connection& livros, int entidade) {
    return livros.Scalar("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = :e", {{"e", entidade}}).OptionalInt();
}

std::optional<MesmoCodigoAudesp> VerificaMesmoCodigoAudesp(TDM& dm, int entidade, Escopo escopo) {
    if (escopo != Escopo::Entidade || !BalancoGeralDeSP(dm))
        return std::nullopt;
    db::Connection& livros = dm.Conexao();
    const std::optional<int> codigo = CodigoAudesp(livros, entidade);
    if (!codigo)
        return std::nullopt;
    const int doCliente = dm.Cliente().empresa;
    const bool compartilha = entidade != doCliente
                                 ? CodigoAudesp(livros, doCliente) == codigo
                                 : livros.Exists("SELECT 1 FROM TABEMPRESA WHERE EMPRESA <> :e AND CODAUDESP = :c",
                                                 {{"e", entidade}, {"c", *codigo}});
    if (!compartilha)
        return std::nullopt;
    return MesmoCodigoAudesp{*codigo, doCliente};
}

db::Condition DoMesmoCodigo(const QString& coluna, int codigo) {
    return db::Condition(db::Sql::Name(coluna) +
                         " IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODAUDESP = " + db::Sql::Bound(codigo) + ")");
}

} // namespace statements
