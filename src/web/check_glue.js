// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Checks that every function of the page's script the module's library
// (PageGlue.js) calls, zentilePage.<name>, is one the script's zentilePage
// gives: the properties of the object its function returns, in the script
// as the build joins it from its parts. The linker checks
// the library's names against the C++; this checks the other side, at build
// time rather than when a player reaches the call. It also checks that the
// library's functions that wait (Asyncify.handleAsync) are exactly the
// module's Asyncify imports, --waits: a wait left out of that list would
// fail only when a player reaches it.
//
//   node check_glue.js --library PageGlue.js --page zentile-page.js --waits a,b,c
'use strict';

const fs = require('fs');
const acorn = require('acorn');
const walk = require('acorn-walk');

function fail(message) {
  process.stderr.write(`check_glue.js: ${message}\n`);
  process.exit(1);
}

function parse(path) {
  try {
    return acorn.parse(fs.readFileSync(path, 'utf-8'), { ecmaVersion: 2022, locations: true });
  } catch (error) {
    return fail(`${path}: ${error.message}`);
  }
}

const args = {};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!args.library || !args.page || !args.waits || process.argv.length !== 8)
  fail('usage: check_glue.js --library PageGlue.js --page zentile-page.js --waits a,b,c');

// The names zentilePage gives: const zentilePage = (() => { ... return { ... }; })();
const given = new Set();
walk.simple(parse(args.page), {
  VariableDeclarator(node) {
    if (node.id.name !== 'zentilePage') return;
    const maker = node.init && node.init.callee;
    const body = maker && maker.body && maker.body.type === 'BlockStatement' ? maker.body.body : [];
    const returned = body.find((statement) => statement.type === 'ReturnStatement');
    if (!returned || !returned.argument || returned.argument.type !== 'ObjectExpression')
      fail(`${args.page}: zentilePage is not the object a function returns`);
    for (const property of returned.argument.properties) {
      if (property.type !== 'Property' || property.computed)
        fail(`${args.page}:${property.loc.start.line}: a property of zentilePage without a plain name`);
      given.add(property.key.name || property.key.value);
    }
  },
});
if (given.size === 0) fail(`${args.page}: no zentilePage`);

const library = parse(args.library);
walk.simple(library, {
  MemberExpression(node) {
    if (
      node.object.type === 'Identifier' &&
      node.object.name === 'zentilePage' &&
      !node.computed &&
      !given.has(node.property.name)
    )
      fail(`${args.library}:${node.loc.start.line}: zentilePage.${node.property.name} is no function of ${args.page}`);
  },
});

// The library's entries: mergeInto(LibraryManager.library, { name: function ... }).
const waiting = new Set();
walk.simple(library, {
  Property(entry) {
    if (entry.value.type !== 'FunctionExpression') return;
    walk.simple(entry.value.body, {
      MemberExpression(node) {
        if (node.object.name === 'Asyncify' && node.property.name === 'handleAsync') waiting.add(entry.key.name);
      },
    });
  },
});
const imports = new Set(args.waits.split(','));
for (const name of waiting)
  if (!imports.has(name)) fail(`${args.library}: ${name} waits but is no Asyncify import (--waits)`);
for (const name of imports)
  if (!waiting.has(name)) fail(`${args.library}: the Asyncify import ${name} is no function of the library that waits`);
