#include "platform/db/database_error.h"

namespace db {
namespace {

QString Explanation(DatabaseError::Kind kind) {
    using enum DatabaseError::Kind;
    switch (kind) {
    case Unreachable: return "Não há comunicação com o servidor do banco de dados. Verifique a rede e o servidor.";
    case Login: return "O banco de dados recusou o usuário ou a senha configurados.";
    case NoPermission:
        return "O usuário configurado não tem permissão para essa operação no banco de dados, ou o arquivo do banco "
               "de dados não pode ser gravado.";
    case InUse:
        return "O banco de dados está aberto por outro programa neste computador. Feche o outro programa e tente de "
               "novo. Para que vários programas usem o banco de dados ao mesmo tempo, informe o servidor do banco de "
               "dados na chave Servidor do ZUVA.INI.";
    case File: return "O arquivo do banco de dados não foi encontrado, está em uso ou não pôde ser lido ou gravado.";
    case Damaged: return "O arquivo do banco de dados está danificado ou não é um banco de dados válido.";
    case Maintenance: return "O banco de dados está bloqueado para manutenção.";
    case DuplicateKey: return "Já existe um registro com esses dados.";
    case ForeignKey: return "O registro depende de outro cadastro, ou outro cadastro depende dele.";
    case MissingValue: return "Um campo obrigatório não foi preenchido.";
    case BadValue: return "Um valor é grande demais para o seu campo ou não é do tipo esperado.";
    case Locked: return "O registro está sendo alterado por outro usuário. Tente novamente.";
    case Deadlock: return "Dois usuários tentaram alterar os mesmos registros ao mesmo tempo.";
    case UnknownColumn: return "Falta uma coluna no banco de dados. Atualize as definições de tabelas.";
    case UnknownTable:
        return "Falta uma tabela ou um procedimento no banco de dados. Atualize as definições de tabelas.";
    case Other: break;
    }
    return "O banco de dados recusou a operação.";
}

} // namespace

DatabaseError::DatabaseError(Kind kind, const QString& detail)
    : Error(kind == Kind::InUse ? Explanation(kind) : Explanation(kind) + "\n\nDetalhe técnico: " + detail),
      kind_(kind),
      detail_(detail) {}

} // namespace db
