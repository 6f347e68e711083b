// The business events from which the demo books are made. Each writes its operational rows, its bank movement and its
// balanced entry in the court's journal, so that outputs read from any of them agree. See docs/demo.md.
#pragma once

#include "demo/events/diarias.h"
#include "demo/events/empenho.h"
#include "demo/events/exercicio.h"
#include "demo/events/extra.h"
#include "demo/events/lancamento.h"
#include "demo/events/liquidacao.h"
#include "demo/events/orcamento.h"
#include "demo/events/pagamento.h"
#include "demo/events/receita.h"
#include "demo/events/tesouraria.h"
