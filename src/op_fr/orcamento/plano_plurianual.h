// The multi-year plan (PPA) as in force on a day: its programmes, their goals and their actions, each amount as the
// plan set it (_INI), what the amending laws in force on that day added (_ALT) and the sum of both (_FIM).
#pragma once

#include "platform/db/sql.h"
#include "platform/table/table.h"

#include <QDate>

namespace db {
class Connection;
}

namespace op_fr {

// The programmes flagged for the plan itself, or for the guidelines law.
enum class PlanoDosProgramas { PPA, LDO };

// CODPROG, CODLEI, PROGRAMA, PPA, LDO, CODLEI_LDO, TIPO_LANC, PODER, ORGAO, JUSTIF, NATUREZA, HORIZONTE,
// DTINI_HORIZ, DTFIM_HORIZ, RESPONSAVEL, and from the registers NOME, OBJETIVO, PUBLICO, MACRO_OBJETIVO, ESTRATEGIA
// and ORGAONOME. By programme. `filtro` may test the columns of PPA_PROGRAMA as P.
Table CarregaProgramasPPA(db::Connection& conexao, QDate data, PlanoDosProgramas plano,
                          const db::Condition& filtro = {});

// CODMETA, CODPROG, DESCRICAO, UNIDADE, CODCADUNIMEDIDA, DESCCADUNIMEDIDA, SIGLAMEDIDA, and INDICER, INDICEF, ANO1 to
// ANO4 each as _INI, _ALT and _FIM. By programme and goal.
Table CarregaMetasPPA(db::Connection& conexao, QDate data);

// CODPROG, CODACAO, EMPRESA, CODLO, PROJATIV, FUNCAO, SUBFUNCAO, FONGRUPO, FONCODIGO, CATEGORIA, ODS, META_ODS,
// META_ODS_REL, META1 to META4 and ANO1 to ANO4 each as _INI, _ALT and _FIM, and the names NOMEEMPRESA, NOMECODLO,
// NOMEPROJATIV, NOMEFUNCAO, NOMESUBFUNCAO, FONGRUPONOME, NOMEFONCODIGO, NOMECATEGORIA, INDICADOR and MEDIDA.
// By programme, entity, unit, project, function, subfunction and source. `filtro` may test PPA_ACOES as A.
Table CarregaAcoesPPA(db::Connection& conexao, QDate data, PlanoDosProgramas plano, const db::Condition& filtro = {});

} // namespace op_fr
