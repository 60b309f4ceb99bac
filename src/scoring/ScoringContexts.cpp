/*
 * Lets a context carry its own entity lookup; the host's answers when that pointer is null.
 */
#include "scoring/Evaluator.h"
#include "scoring/Registrar.h"
#include "scoring/ScoringHost.h"

namespace qbx {

IEntityLookup& ScoringContext::Entities() const { return entities ? *entities : host.Entities(); }

IEntityLookup& RegistrarContext::Entities() const { return entities ? *entities : host.Entities(); }

}  // namespace qbx
